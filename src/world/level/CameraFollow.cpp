#include "world/level/CameraFollow.h"

#include "platform/core/Time.h"
#include "platform/scene/Transform.h"

namespace {

constexpr float kSmallestSquaredMove = 1e-10f;
// Angles between the bee's course and the rig's, in degrees.
constexpr float kReversalBegins = 95;
constexpr float kReversalEnds = 70;
/// What each second of a reversal adds to the factor on the turning rate.
constexpr float kReversalGain = 2;

}  // namespace

void CameraFollow::OnCreate() { offset = GetTransform().Position() - player->Position(); }

void CameraFollow::OnLateUpdate() {
    const Vec3 position = player->Position();
    GetTransform().SetPosition(position + offset);
    const Vec3 move = position - std::exchange(lastTransform, position);
    if (ThirdPerson && SquaredLength(move) >= kSmallestSquaredMove) SwingTowards(Normalized(move));
}

void CameraFollow::SwingTowards(Vec3 direction) {
    const Vec3 forward = GetTransform().Forward();
    const float angle = Angle(direction, forward);
    float rate = rotationLerp;
    if (angle > kReversalBegins) {
        if (timer < kReversalRamp) timer += Time::Delta();
        rate *= timer * kReversalGain;
    } else if (angle < kReversalEnds) {
        timer = 0;
    }
    const Vec3 turned = Lerp(forward, direction, rate * Time::Delta());
    GetTransform().SetRotation(LookRotation({turned.x, 0, turned.z}));
}
