/*
 * Covers and uncovers the screen by fading a set of images and a canvas group. Each public call
 * first activates the object, then runs a routine that starts its fades together, waits for one
 * fade length and calls back. The overlay variant chains the two fades around an action.
 */
#include "framework/ui/UILoaderBetween.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceTweens.h"

namespace Tolvex {
namespace {

constexpr float kDefaultFadeSeconds = 0.5f;

}  // namespace

void UILoaderBetween::Show(Callback<> finishCallback, bool bHint) {
    Activate(bHint);
    Run(FadeIn(std::move(finishCallback)));
}

void UILoaderBetween::Hide(Callback<> finishCallback, bool bHint) {
    Activate(bHint);
    Run(FadeOut(std::move(finishCallback)));
}

void UILoaderBetween::ShowHideOverlay(Callback<> actionBetween, bool bHint) {
    Activate(bHint);
    Run(FadeInAndOut(std::move(actionBetween)));
}

void UILoaderBetween::EnableFakeText() {
    if (UIWaitForPlayersText) UIWaitForPlayersText->SetActive(true);
}

void UILoaderBetween::OnCreate() { GetObject().SetAsLastSibling(); }

void UILoaderBetween::SetTimeToShowHide() {
    // The default replaces the marker for good, so later calls find a real duration.
    if (timeToShowHide == -1) timeToShowHide = kDefaultFadeSeconds;
}

void UILoaderBetween::Activate(bool bHint) {
    SetTimeToShowHide();
    if (NormalObject) NormalObject->SetActive(!bHint);
    if (HintObject) HintObject->SetActive(bHint);
    // `FadeOut` leaves the object inactive, so it has to be woken before the next fade.
    GetObject().SetActive(true);
}

Routine UILoaderBetween::FadeIn(Callback<> finishCallback) {
    for (const Ref<Image>& image : LoaderBcgrImages) {
        if (!image || !image->GetObject().Active()) continue;
        image->SetAlpha(0);
        // Siblings may have been added or reordered since creation, so the loader moves to the end
        // again to be drawn over them.
        GetObject().SetAsLastSibling();
        Tweens::Fade(*image, 1, timeToShowHide);
    }
    // Unlike the images, the group is not reset first and fades from whatever alpha it has.
    if (CanvasGroup) Tweens::Fade(*CanvasGroup, 1, timeToShowHide);
    co_await Seconds(timeToShowHide);
    finishCallback();
}

Routine UILoaderBetween::FadeOut(Callback<> finishCallback) {
    for (const Ref<Image>& image : LoaderBcgrImages) {
        if (!image) continue;
        image->SetAlpha(1);
        Tweens::Fade(*image, 0, timeToShowHide);
    }
    if (CanvasGroup) Tweens::Fade(*CanvasGroup, 0, timeToShowHide);
    co_await Seconds(timeToShowHide);
    // Hidden before the callback, so that a callback which calls `Show` again is not undone by
    // this line.
    GetObject().SetActive(false);
    finishCallback();
}

Routine UILoaderBetween::FadeInAndOut(Callback<> actionBetween) {
    // The action is the finish callback of the fade-in, so it runs at full cover and the fade-out
    // waits for it to return. With the default duration it runs after 0.5 seconds, and the screen
    // is gone about 0.5 seconds later. Work that the action merely starts is not waited for.
    Routine fadeIn = FadeIn(std::move(actionBetween));
    co_await std::move(fadeIn);
    Routine fadeOut = FadeOut({});
    co_await std::move(fadeOut);
}

}  // namespace Tolvex
