/*
 * Starts the panel's entrance: the backdrop fades in from clear while the parts grow to full size,
 * and the end of that fade calls OnShowFinish.
 */
#include "progression/screens/UIPanel.h"

#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceTweens.h"

namespace {

constexpr float kEntranceSeconds = 0.5f;

// On real time, so the panel also grows while the game is frozen.
void Grow(const RectTransform& part) { Tweens::Scale(part.GetTransform(), Vec3(1), kEntranceSeconds).OnRealTime(); }

}  // namespace

void UIPanel::OnShowStart() {
    BackdropPanel::OnShowStart();
    if (Background) {
        Background->SetAlpha(0);
        Tweens::Fade(*Background, BackgroundAlpha, kEntranceSeconds)
            .OnRealTime()
            .OnComplete(*this, &UIPanel::OnShowFinish);
    }
    if (ScalableRect) {
        // The tween starts from the present scale, so this part must be put to nothing first.
        ScalableRect->GetTransform().SetLocalScale(0);
        Grow(*ScalableRect);
    }
    for (const Ref<RectTransform>& part : AppearFromCenter) {
        if (part) Grow(*part);
    }
}
