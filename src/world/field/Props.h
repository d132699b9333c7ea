#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// Keeps one of the props under its first child, chosen at random, and destroys all the rest.
class PickRandomProp final : public Component {
public:
    void PickProp();

private:
    void OnStart() override { Run(PickAndSettle()); }
    Routine PickAndSettle();
};

/// Sets its obstacle's centre again a few times in its first second, while its model is still popping up.
class PropStuckUpdate final : public Component {
public:
    Vec3 center;

private:
    void OnEnable() override { Apply(); }
    void OnStart() override { Run(ApplyForAWhile()); }
    Routine ApplyForAWhile();
    void Apply();
};
