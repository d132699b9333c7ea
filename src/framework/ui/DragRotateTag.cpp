/*
 * Turns pointer drags into a spin about one axis. A press on the model stores its starting point,
 * and on later frames `CheckHold` turns the pointer's step since the previous frame into `spin`,
 * which `OnUpdate` applies. After the release the same value shrinks by a tenth each frame until
 * it is negligible. A press that ends while `bMoved` is still false is reported as a click
 * instead.
 */
#include "framework/ui/DragRotateTag.h"

#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Input.h"

namespace Tolvex {
namespace {

constexpr float kPointerDepth = 10;
constexpr float kSpinPerSpeed = 1.0f / 3;
/// What is left of the spin after each frame without a press.
constexpr float kSpinDecay = 0.9f;
constexpr float kNoSpin = 1e-6f;
constexpr float kNoDistance = 1e-10f;
/// Drags further apart than this, in game seconds, do not add up to a fast rotation.
constexpr float kFastRotationWindow = 2;

}  // namespace

void DragRotateTag::SetHeroVisual(SceneObject& visual) {
    HeroVisual = visual;
    if (!Cam) Cam = Camera::Main();
}

void DragRotateTag::OnCreate() { Cam = Camera::Main(); }

void DragRotateTag::OnUpdate() {
    CheckHold();
    // `bRaycastHit` keeps the result of the last press after the release, which is what lets the
    // spin run out.
    if (bRaycastHit && HeroVisual && std::abs(spin) > kNoSpin) {
        HeroVisual->GetTransform().Rotate(RotationAxis * spin);
    } else {
        spin = 0;
    }
}

void DragRotateTag::OnPointerDown(const PointerEvent& event) {
    bRaycastHit = bUseCanvasRaycater || HitsHero(event.position);
    if (bRaycastHit) bPointerDown = true;
    spin = 0;
    // Zero marks the press as new: `CheckHold` then only stores the first point, so the model does
    // not jump by the distance from the previous drag.
    PrevMousePos = {};
    ClickPos = WorldPointAt(event.position);
}

void DragRotateTag::OnPointerUp(const PointerEvent& /*event*/) {
    // `bMoved` still describes this press here, because `CheckHold` clears it only on a frame
    // without a press.
    if (std::exchange(bPointerDown, false) && !bMoved) OnPointerUpEvent();
}

bool DragRotateTag::HitsHero(Vec2 pixel) const {
    const Camera* camera = Camera::Main();
    const std::optional<RaycastHit> hit = camera ? Physics::Raycast(camera->ScreenPointToRay(pixel)) : std::nullopt;
    return hit && HeroVisual == &hit->collider->GetObject();
}

Vec2 DragRotateTag::WorldPointAt(Vec2 pixel) const { return Cam->ScreenToWorldPoint({pixel, kPointerDepth}); }

void DragRotateTag::CheckHold() {
    if (!bPointerDown) {
        bMoved = false;
        spin *= kSpinDecay;
        return;
    }
    const Vec2 point = WorldPointAt(Engine::Get<Input>().PointerPosition());
    const Vec2 previous = std::exchange(PrevMousePos, point);
    if (SquaredLength(previous) < kNoDistance) return;
    // At the default speed of 10, a step of 0.3 units to the left gives 0.3 * 10 / 3, a turn of 1
    // degree.
    spin = (previous.x - point.x) * RotationSpeed * kSpinPerSpeed;
    if (!bMoved) CheckMoved(SquaredLength(point - ClickPos));
}

void DragRotateTag::CheckMoved(float squaredDistance) {
    // Called on held frames until the press becomes a drag. After a long pause the sum restarts
    // from 0 and leaves this distance out.
    if (Time::SinceSceneLoad() - LastRotationTime > kFastRotationWindow) {
        CummulativeDeltaPosX = 0;
    } else if ((CummulativeDeltaPosX += squaredDistance) >= FastRotationThreshold) {
        EventOnFastRotation.Raise();
        CummulativeDeltaPosX = 0;
    }

    bMoved = squaredDistance > ROTATE_THRESHOLD;
    if (bMoved) {
        LastRotationTime = Time::SinceSceneLoad();
    } else {
        // Until the threshold is passed the spin is dropped, so a slightly unsteady click does not
        // turn the model: 0.9 units gives 0.81 and stays a click, 1.2 gives 1.44 and drags.
        spin = 0;
    }
}

}  // namespace Tolvex
