#pragma once

#include "platform/scene/Component.h"

/// The way out of a world. It opens a moment after it appears, so that a bee still hovering over the end egg is not
/// carried off by accident.
class Portal final : public Component {
    void OnStart() override { Run(OpenSoon()); }
    void OnTriggerEnter(Collider& other) override;
    Routine OpenSoon();

    bool allowToEnter = false;
};

/// A portal that leads nowhere, and tells the player so.
class SidePortals final : public Component {
    void OnTriggerEnter(Collider& other) override;
};
