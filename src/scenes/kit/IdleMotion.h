#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace kit {

/// How far an `IdleMotion` takes its object from rest, and how fast.
struct Motion {
    Vec2 drift{0};
    /// A fraction of the object's size.
    float swell = 0;
    /// Of one swing there and back.
    float seconds = 2;
};

/// Keeps a decoration drifting or swelling, on real time because screens freeze the game. It sets the object's
/// place and scale every frame, so whatever else should move it has to move a parent.
class IdleMotion final : public Component {
public:
    explicit IdleMotion(Motion motion) : motion(motion) {}

private:
    void OnStart() override;
    void OnUpdate() override;

    Motion motion;
    Vec3 rest{0};
};

}  // namespace kit
