/*
 * Rests an animator from the press of a button until its release animation has had time to play.
 * The restart is a delayed routine, so switching off also has to cancel it.
 */
#include "framework/ui/NeedClickButton.h"

#include "framework/ui/ButtonAnimation.h"
#include "platform/animation/Animator.h"

namespace Tolvex {

void NeedClickButton::TurnOn() {
    ButtonAnimator->SetEnabled(true);
    bIsOn = true;
}

void NeedClickButton::TurnOffForever() {
    bIsOn = false;
    // `ResumeAfterRelease` does not look at `bIsOn` after its wait, so a pending one would enable
    // the animator again.
    StopAllRoutines();
    ButtonAnimator->SetEnabled(false);
}

void NeedClickButton::OnButtonDown(const PointerEvent& /*event*/) {
    if (bIsOn) ButtonAnimator->SetEnabled(false);
}

void NeedClickButton::OnButtonUp(const PointerEvent& /*event*/) {
    if (bIsOn) Run(ResumeAfterRelease());
}

Routine NeedClickButton::ResumeAfterRelease() {
    co_await Seconds(ButtonAnimation->releaseDurationSec);
    ButtonAnimator->SetEnabled(true);
}

}  // namespace Tolvex
