#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

class Animator;

namespace Tolvex {

class ButtonAnimation;

/// Lets an animator draw attention to the button on its object, and rests it while the button plays its own press.
class NeedClickButton final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Ref<Animator> ButtonAnimator;
    Ref<Tolvex::ButtonAnimation> ButtonAnimation;
    bool bIsOn = true;

    void TurnOn();
    void TurnOffForever();
    void OnButtonDown(const PointerEvent& event);
    void OnButtonUp(const PointerEvent& event);

private:
    void OnPointerDown(const PointerEvent& event) override { OnButtonDown(event); }
    void OnPointerUp(const PointerEvent& event) override { OnButtonUp(event); }
    Routine ResumeAfterRelease();
};

}  // namespace Tolvex
