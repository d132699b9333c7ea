/*
 * Runs the closing phase of a panel with a backdrop. OnCloseStart blocks presses and starts both
 * tweens, and the end of the backdrop's fade calls OnCloseFinish, which removes or deactivates the
 * object.
 */
#include "framework/ui/BackdropPanel.h"

#include "framework/core/PoolExtensionMethods.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InterfaceTweens.h"

namespace Tolvex {
namespace {

// Shorter than the fade, so the body has finished shrinking before the end of the fade removes the
// object.
constexpr float kShrinkSeconds = 0.4f;
constexpr float kFadeOutSeconds = 0.6f;

}  // namespace

void BackdropPanel::OnStart() {
    if (CloseButton) CloseButton->OnClick.Subscribe(*this, &BackdropPanel::Close);
}

void BackdropPanel::OnShowFinish() {
    SetContentPressable(true);
    Panel::OnShowFinish();
}

void BackdropPanel::OnCloseStart() {
    SetContentPressable(false);
    // Stops tweens still running on the same targets, which would otherwise compete with the
    // closing ones.
    KillTweens();
    if (ScalableRect) {
        Tweens::Scale(ScalableRect->GetTransform(), {0, 0, 1}, kShrinkSeconds).SetEase(Ease::InBack).OnRealTime();
    }
    if (Background) {
        Tweens::Fade(*Background, 0, kFadeOutSeconds).OnRealTime().OnComplete(*this, &BackdropPanel::OnCloseFinish);
    }
    Panel::OnCloseStart();
}

void BackdropPanel::OnCloseFinish() {
    // The base class finishes its phase before the object is destroyed or switched off.
    Panel::OnCloseFinish();
    if (DeleteOnClose) {
        PoolExtensionMethods::ADestroy(GetObject());
    } else {
        GetObject().SetActive(false);
    }
}

void BackdropPanel::SetContentPressable(bool value) {
    if (InnerCGroup) InnerCGroup->SetBlocksPresses(value);
}

void BackdropPanel::KillTweens() {
    if (ScalableRect) Tweens::Kill(*ScalableRect);
    if (Background) Tweens::Kill(*Background);
}

}  // namespace Tolvex
