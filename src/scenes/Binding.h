#pragma once

#include "platform/core/Event.h"
#include "platform/scene/SceneObject.h"

/// Turns the life cycle of its object into events, so that a scene can wire them to what should happen.
class Binding final : public Component {
public:
    Event<> Created, Started, Enabled, Disabled;

private:
    void OnCreate() override { Created.Raise(); }
    void OnStart() override { Started.Raise(); }
    void OnEnable() override { Enabled.Raise(); }
    void OnDisable() override { Disabled.Raise(); }
};
