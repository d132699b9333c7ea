/*
 * Fades a panel through its CanvasGroup and lets the end of each fade finish the phase. Without a
 * group, both phases finish at once, within the call that starts them.
 */
#include "framework/ui/BigPanel.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InterfaceTweens.h"

namespace Tolvex {
namespace {

constexpr float kFadeSeconds = 0.4f;

}  // namespace

void BigPanel::OnStart() {
    if (CloseButton) CloseButton->OnClick.Subscribe(*this, &BigPanel::Close);
}

void BigPanel::OnShowStart() {
    GetObject().SetActive(true);
    if (!CGroup) return OnShowFinish();
    // Presses stay blocked until OnShowFinish, so a half-visible panel can't be used.
    CGroup->SetBlocksPresses(false);
    CGroup->SetAlpha(0);
    Tweens::Fade(*CGroup, 1, kFadeSeconds).OnComplete(*this, &BigPanel::OnShowFinish);
}

void BigPanel::OnShowFinish() {
    if (CGroup) CGroup->SetBlocksPresses(true);
    Panel::OnShowFinish();
}

void BigPanel::OnCloseStart() {
    if (CGroup) {
        CGroup->SetBlocksPresses(false);
        Tweens::Fade(*CGroup, 0, kFadeSeconds).OnComplete(*this, &BigPanel::OnCloseFinish);
    }
    Panel::OnCloseStart();
    // Comes after the base call, so that the start of closing still precedes its finish.
    if (!CGroup) OnCloseFinish();
}

}  // namespace Tolvex
