#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// Keeps a camera rig at the offset from the player's bee that it has when it is first active.
class CameraFollow final : public Component {
public:
    Ref<Transform> player;
    /// The rig also swings round behind the bee. It stays level, so the camera below it does the looking down.
    bool ThirdPerson = false;
    /// The share of the turn made per second.
    float rotationLerp = 2;

private:
    /// Game seconds over which the turn speeds up when the bee flies back at the camera.
    static constexpr float kReversalRamp = 2;

    void OnCreate() override;
    /// Late, because the bee moves after the updates.
    void OnLateUpdate() override;
    void SwingTowards(Vec3 direction);

    Vec3 offset;
    Vec3 lastTransform;
    float timer = kReversalRamp;
};
