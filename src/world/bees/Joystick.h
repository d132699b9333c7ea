#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

class Canvas;
class RectTransform;

enum class AxisOptions { Both, Horizontal, Vertical };

/// An on-screen stick: a knob that is dragged within a ring. Its own rect is the area that takes the touch.
class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    /// Each axis from -1 to 1, and no longer than 1 unless it snaps.
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    float Horizontal() const { return snapX ? SnapFloat(input.x, ::AxisOptions::Horizontal) : input.x; }
    float Vertical() const { return snapY ? SnapFloat(input.y, ::AxisOptions::Vertical) : input.y; }

    /// How far the knob travels, in ring radii.
    float HandleRange() const { return handleRange; }
    void SetHandleRange(float value) { handleRange = std::abs(value); }
    /// A tilt up to this one reads as none.
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float value) { deadZone = std::abs(value); }
    ::AxisOptions AxisOptions() const { return axisOptions; }
    void SetAxisOptions(::AxisOptions value) { axisOptions = value; }
    /// Whether that axis reads only -1, 0 or 1.
    bool SnapX() const { return snapX; }
    void SetSnapX(bool value) { snapX = value; }
    bool SnapY() const { return snapY; }
    void SetSnapY(bool value) { snapY = value; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// The ring, and the knob inside it.
    Ref<RectTransform> background, handle;

protected:
    void OnStart() override;

    /// Turns the raw tilt into the input. `radius` is the ring's.
    virtual void HandleInput(float magnitude, Vec2 normalised, Vec2 radius);
    /// Where the ring has to be anchored to stand on that pixel.
    Vec2 ScreenPointToAnchoredPosition(Vec2 screenPoint) const;

    /// How far the input has travelled since the finger went down, one event behind.
    float dragMovement = 0;

private:
    float SnapFloat(float value, ::AxisOptions axis) const;
    void ForgetTravel();

    float handleRange = 1;
    float deadZone = 0;
    ::AxisOptions axisOptions = ::AxisOptions::Both;
    bool snapX = false, snapY = false;

    Ref<RectTransform> baseRect;
    Ref<Canvas> canvas;
    Vec2 input;
    Vec2 lastDragMovement;
};
