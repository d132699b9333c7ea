/*
 * Turns pointer events into a tilt measured in ring radii and moves the knob to match. A press is
 * handled as a first drag; a drag works out the raw tilt from the ring's screen position, lets
 * HandleInput overwrite it, and then places the knob from the result. Release sets tilt and knob
 * back to zero. Snapping is applied when an axis is read, so the stored tilt stays smooth.
 */
#include "world/bees/Joystick.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace {

/// Half the width of each of the eight directions that a snapping stick tells apart, in degrees.
constexpr float kHalfSector = 22.5f;

}  // namespace

void Joystick::OnStart() {
    baseRect = RectTransform::Of(GetObject());
    canvas = GetObject().GetInParents<Canvas>();
    if (!canvas) Log::Error("The Joystick is not placed inside a canvas");

    background->SetPivot(Anchor::kCenter);
    handle->SetAnchor(Anchor::kCenter).SetPivot(Anchor::kCenter).SetAnchoredPosition({});
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    OnDrag(event);
    ForgetTravel();
}

void Joystick::OnDrag(const PointerEvent& event) {
    // A press can arrive in the frame before the first start.
    if (!canvas) return;
    dragMovement += glm::distance(input, lastDragMovement);
    lastDragMovement = input;

    const Vec2 radius = background->Size() / 2.0f;
    // A ring 200 units wide under a scale factor of 2 has a radius of 200 pixels, so a finger 100
    // pixels to the right of its centre gives x = 0.5.
    input = (event.position - Vec2(background->GetTransform().Position())) / (radius * canvas->ScaleFactor());
    if (axisOptions == ::AxisOptions::Horizontal) input.y = 0;
    if (axisOptions == ::AxisOptions::Vertical) input.x = 0;
    HandleInput(glm::length(input), Normalized(input), radius);
    handle->SetAnchoredPosition(input * radius * handleRange);
}

void Joystick::HandleInput(float magnitude, Vec2 normalised, Vec2 /*radius*/) {
    // Between the dead zone and 1 the raw tilt is kept as it is, not rescaled: with a dead zone of
    // 0.2, a length of 0.2 becomes zero but 0.21 stays 0.21.
    if (magnitude <= deadZone) {
        input = {};
    } else if (magnitude > 1) {
        input = normalised;
    }
}

void Joystick::OnPointerUp(const PointerEvent& /*event*/) {
    ForgetTravel();
    input = {};
    handle->SetAnchoredPosition({});
}

void Joystick::ForgetTravel() {
    dragMovement = 0;
    lastDragMovement = {};
}

Vec2 Joystick::ScreenPointToAnchoredPosition(Vec2 screenPoint) const {
    if (!baseRect) return {};
    // The added term moves the origin from the base's pivot to the ring's anchor: with pivot 0.5,
    // anchor 0 and a width of 400, x grows by 200.
    return baseRect->ScreenToLocal(screenPoint) + (baseRect->Pivot() - background->AnchorMax()) * baseRect->Size();
}

float Joystick::SnapFloat(float value, ::AxisOptions axis) const {
    if (value == 0) return 0;
    if (axisOptions == ::AxisOptions::Both) {
        // 0 for a level tilt, 90 for one straight up or down. At 10 degrees the vertical axis
        // reads 0; at 30 neither test applies, and both axes read a full step, which makes a
        // diagonal.
        const float offLevel = std::abs(Angle(Vec3(input, 0), kUp) - 90);
        if (axis == ::AxisOptions::Horizontal ? offLevel > 90 - kHalfSector : offLevel < kHalfSector) return 0;
    }
    return value > 0 ? 1 : -1;
}
