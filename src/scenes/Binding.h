#pragma once

#include "platform/core/Event.h"
#include "platform/scene/SceneObject.h"

/// Turns the life cycle of its object into events, so that a scene can wire them to what should happen.
class Binding final : public Component {
public:
    Event<> Created, Started, Enabled, Disabled;

    /// Has `follower`, which stands elsewhere in the tree, come and go with this object.
    void ShowAlong(SceneObject& follower) {
        Enabled.Subscribe(follower, [&follower] { follower.SetActive(true); });
        Disabled.Subscribe(follower, [&follower] { follower.SetActive(false); });
    }

private:
    void OnCreate() override { Created.Raise(); }
    void OnStart() override { Started.Raise(); }
    void OnEnable() override { Enabled.Raise(); }
    void OnDisable() override { Disabled.Raise(); }
};
