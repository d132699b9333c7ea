#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

class Camera;

namespace Tolvex {

/// Turns a showcased model as the pointer drags across this object, and lets it spin out after the release.
/// Distances are between the pointer's points in the world, 10 units in front of the camera.
class DragRotateTag final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// A press becomes a drag beyond this squared distance.
    static constexpr float ROTATE_THRESHOLD = 1;

    /// The squared distances at the starts of drags that follow each other closely have added up to the threshold.
    Event<> EventOnFastRotation;
    /// A press has ended without becoming a drag.
    Callback<> OnPointerUpEvent;

    Ref<SceneObject> HeroVisual;
    Vec3 RotationAxis = kUp;
    float RotationSpeed = 10;
    float FastRotationThreshold = 3500;
    /// Any press on this object counts; otherwise it also has to hit the collider of `HeroVisual`.
    bool bUseCanvasRaycater = false;

    void SetHeroVisual(SceneObject& visual);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool HitsHero(Vec2 pixel) const;
    Vec2 WorldPointAt(Vec2 pixel) const;
    void CheckHold();
    void CheckMoved(float squaredDistance);

    Ref<Camera> Cam;
    Vec2 ClickPos;
    /// Zero until the first frame of a press.
    Vec2 PrevMousePos;
    /// Degrees a frame.
    float spin = 0;
    bool bRaycastHit = false;
    bool bPointerDown = false;
    bool bMoved = false;
    float CummulativeDeltaPosX = 0;
    float LastRotationTime = 0;
};

}  // namespace Tolvex
