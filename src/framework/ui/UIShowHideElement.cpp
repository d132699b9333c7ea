/*
 * Runs a tween for the position, the scale or both, as `bMove` and `bScale` say. `Show` activates
 * the object before its tweens start, and the end of a hiding tween deactivates it if
 * `DisableAfterHide` is set.
 */
#include "framework/ui/UIShowHideElement.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/InterfaceTweens.h"
#include "platform/ui/RectTransform.h"

namespace Tolvex {

void UIShowHideElement::Show(bool bFromHidden) {
    // A hide that is still under way would otherwise complete later and switch the object off
    // again.
    Tweens::Kill(GetRect());
    GetObject().SetActive(true);
    if (bMove) {
        if (bFromHidden) GetRect().SetAnchoredPosition(HiddenPosition);
        Tuned(Tweens::AnchoredMove(GetRect(), ShownPosition, Duration));
    }
    if (bScale) Tuned(Tweens::Scale(GetTransform(), ShownScale, Duration));
}

void UIShowHideElement::Hide(bool bFromShown) {
    if (bMove) {
        if (bFromShown) GetRect().SetAnchoredPosition(ShownPosition);
        Tuned(Tweens::AnchoredMove(GetRect(), HiddenPosition, Duration))
            .OnComplete(*this, &UIShowHideElement::OnHidden);
    }
    if (bScale) {
        // Either tween alone must be able to finish the hiding, so both report to `OnHidden`.
        Tuned(Tweens::Scale(GetTransform(), HiddenScale, Duration)).OnComplete(*this, &UIShowHideElement::OnHidden);
    }
}

RectTransform& UIShowHideElement::GetRect() const { return RectTransform::Of(GetObject()); }

void UIShowHideElement::OnHidden() {
    if (DisableAfterHide) GetObject().SetActive(false);
}

void UIShowHideElement::OnDestroy() { Tweens::Kill(GetTransform()); }

}  // namespace Tolvex
