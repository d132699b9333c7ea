/*
 * Grows an object from scale 0 to the scale it had when asked, and shrinks one away over the same
 * time. The flag bTweening marks the span in which fullScale is valid and the transform's own
 * scale is not.
 */
#include "world/field/AppearTween.h"

#include "platform/core/Time.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/scene/SceneObject.h"

void AppearTween::Appear() {
    constexpr float kSeconds = 1;
    // Tested before the scale is read: a second call in mid-pop would otherwise take the
    // half-grown scale for the full one.
    if (std::exchange(bTweening, true)) return;
    Transform& transform = GetTransform();
    fullScale = transform.LocalScale();
    transform.SetLocalScale(0);
    if (NavMeshObst) NavMeshObst->SetEnabled(false);
    pop = Tweens::Scale(transform, fullScale, kSeconds).SetEase(scaleWithCurve).OnComplete(*this, [this] { Finish(); });
}

void AppearTween::AppearNavMesh() {
    if (NavMeshObst) NavMeshObst->SetEnabled(true);
}

void AppearTween::Finish() {
    if (!std::exchange(bTweening, false)) return;
    pop.Kill();
    GetTransform().SetLocalScale(fullScale);
    AppearNavMesh();
}

Routine ShrinkAway(Ref<Transform> transform) {
    const Vec3 fullScale = transform->LocalScale();
    for (float t = 0; t < 1; t += Time::Delta()) {
        transform->SetLocalScale(fullScale * (1 - t));
        co_await NextFrame();
        // The object may have been destroyed during the wait.
        if (!transform) co_return;
    }
    // The size has to be restored because a later Appear takes the present scale as its goal.
    transform->SetLocalScale(fullScale);
    transform->GetObject().SetActive(false);
}
