#include "scenes/bees/BeeBearing.h"

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/model/Models.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "world/bees/AgentMover.h"

namespace {

// The shares of what is left that the heading and the lean make up per second.
constexpr float kHeadingRate = 14;
constexpr float kLeanRate = 10;
/// Degrees of lean for each degree that the model still has to turn.
constexpr float kLeanPerDegree = 1.1f;
constexpr float kSteepestLean = 40;
/// Degrees of tilt under a camera that looks straight down.
constexpr float kSteepestTilt = 26;
/// Only the third-person camera comes this close.
constexpr float kNear = 14;

/// The pitch and roll by which a bee shows a camera above it more of its face or flank, and less of its back.
Vec2 TiltTowardsCamera(float heading, Vec3 looking) {
    const float tilt = kSteepestTilt * looking.y * looking.y;
    const float away = glm::radians(heading) - std::atan2(looking.x, looking.z);
    return {tilt * std::min(std::cos(away), 0.0f), tilt * std::sin(away)};
}

}  // namespace

void BeeBearing::RoundOffWhenNear() {
    body = GetObject().FindChild("Body")->Require<MeshRenderer>();
    usualBody = body->mesh;
    nearBody = Models::Load(model + "_near").parts.front().mesh;
}

void BeeBearing::OnParentChanged() {
    if (GetObject().GetInParents<AgentMover>()) return;
    SetEnabled(false);
    GetObject().Require<Animator>().onRealTime = true;
    for (const ModelPart& part : Models::Load(model + "_showcase").parts) {
        GetObject().FindChild(part.name)->Require<MeshRenderer>().mesh = part.mesh;
    }
}

void BeeBearing::OnLateUpdate() {
    const Vec4& forward = GetObject().Parent()->GetTransform().LocalToWorld()[2];
    const float wanted = glm::degrees(std::atan2(forward.x, forward.z));
    const float behind =
        Lerp(std::remainder(heading.value_or(wanted) - wanted, 360.0f), 0.0f, kHeadingRate * Time::Delta());
    heading = wanted + behind;
    lean = Lerp(lean, std::clamp(behind * kLeanPerDegree, -kSteepestLean, kSteepestLean), kLeanRate * Time::Delta());
    // Ends the decay, which would otherwise go on into the processor's slow, tiny numbers.
    if (std::abs(behind) + std::abs(lean) < 0.01f) {
        heading = wanted;
        lean = 0;
    }
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Transform& eye = camera->GetTransform();
    if (body) body->mesh = glm::distance(eye.Position(), GetTransform().Position()) < kNear ? nearBody : usualBody;
    const Vec2 shown = TiltTowardsCamera(*heading, eye.Forward());
    GetTransform().SetLocalRotation(Euler({shown.x, *heading - wanted, lean + shown.y}));
}
