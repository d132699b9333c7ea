/*
 * Starts the entrance of a pop-up, dimming the background while the body's scale is punched, and
 * sees that the show phase ends whether or not there is a body to animate.
 */
#include "framework/ui/PopupPanel.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceTweens.h"

namespace Tolvex {
namespace {

constexpr float kDimSeconds = 0.3f;
constexpr float kEntranceSeconds = 0.5f;
constexpr float kPunch = 0.2f;
constexpr int kPunchVibrato = 3;

}  // namespace

void PopupPanel::OnShowStart() {
    GetObject().SetActive(true);
    BackdropPanel::OnShowStart();
    if (Background) {
        Background->SetAlpha(0);
        Tweens::Fade(*Background, BackgroundAlpha, kDimSeconds).OnRealTime();
    }
    // Without a body there is no tween to report completion, so a timer of the same length ends
    // the phase. Otherwise the panel would go on refusing `Show` and `Close`.
    if (!ScalableRect) return CallAfter(kEntranceSeconds, [this] { OnShowFinish(); });

    Transform& body = ScalableRect->GetTransform();
    // The punch swings around the current scale and returns to it, so it has to start from 1.
    body.SetLocalScale(1);
    Tweens::PunchScale(body, {kPunch, kPunch, 0}, kEntranceSeconds, kPunchVibrato, /*elasticity=*/1)
        .OnRealTime()
        .OnComplete(*this, &PopupPanel::OnShowFinish);
}

void PopupPanel::OnCloseStart() {
    BackdropPanel::OnCloseStart();
    // With no background the close phase ends within this call.
    if (!Background) OnCloseFinish();
}

}  // namespace Tolvex
