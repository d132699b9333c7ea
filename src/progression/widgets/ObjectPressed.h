#pragma once

#include "platform/core/Curve.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

/// Lets a 3D object with a collider answer a press: it squashes, on game time, and tells its listeners.
class ObjectPressed final : public Component, public IPointerDownHandler {
public:
    Event<> OnClick;

    /// With both of these, a press also acts as the advertisement button of the cell above this object.
    bool InvokeCellEggAdPressed = false;
    bool onEgg = true;

    Ref<Transform> pressTransformEffect;
    /// Its scale over the press, as a factor of the scale that it had at the first press.
    Curve pressCurve{{0, 1}, {0.25f, 0.85f}, {0.65f, 1.1f}, {1, 1}};

    void OnPointerDown(const PointerEvent& event) override;

private:
    Routine Squash();

    Vec3 startScale;
};
