/*
 * Sets the text, starts the show animation and leaves a routine waiting to hide the toast, with
 * one handle for the current wait.
 */
#include "framework/ui/UIPopupMessage.h"

#include "framework/core/Locale.h"
#include "framework/ui/UIShowHideElement.h"
#include "platform/ui/Label.h"

namespace Tolvex {
namespace {

constexpr float kVisibleSeconds = 1.2f;

}  // namespace

void UIPopupMessage::Show(std::string_view sid) {
    // Otherwise the wait of an earlier call would hide the new text too soon.
    HideDelayCroutineHandle.Stop();
    Description->SetText(Locale::ViewText(sid));
    SHE->Show(/*bFromHidden=*/true);
    HideDelayCroutineHandle = Run(HideAfter(kVisibleSeconds));
}

void UIPopupMessage::Hide() {
    HideDelayCroutineHandle.Stop();
    SHE->Hide(/*bFromShown=*/false);
}

Routine UIPopupMessage::HideAfter(float realSeconds) {
    co_await RealSeconds(realSeconds);
    Hide();
}

}  // namespace Tolvex
