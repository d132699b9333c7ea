/*
 * Carries a click to `AdsManager::ShowRewarded` and its outcome back to the callback. The button
 * is disabled in between, so one showing has to end before the next click.
 */
#include "services/ads/AdButton.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "services/ads/AdsManager.h"

namespace Brevant {

void AdButton::OnStart() {
    // `SetInteractable` may have found the button already; then this just confirms it.
    if (!FindButton()) return Log::Error("[Corvalin] Please add a Button component!");
    MyButton->OnClick.Subscribe(*this, &AdButton::OnAdClick);
}

Button* AdButton::FindButton() {
    if (!MyButton) MyButton = GetObject().Get<Button>();
    return MyButton.Get();
}

void AdButton::SetCallback(Callback<bool> onAdClosed, std::string placement) {
    callback = std::move(onAdClosed);
    if (!placement.empty()) Placement = std::move(placement);
}

void AdButton::SetInteractable(bool interactable) {
    if (FindButton()) MyButton->SetInteractable(interactable);
}

void AdButton::OnAdClick() {
    if (!FindButton()) return;
    MyButton->SetEnabled(false);
    const auto code = AdsManager::ShowRewarded(GetObject(), {*this, &AdButton::OnFinishAds}, Placement);
    // With `OK` the outcome comes later, through `OnFinishAds`. With any other code no showing has
    // begun, so the click is answered with false right here.
    if (code == AdsManager::EResultCode::OK) return;
    Log::Info("[Corvalin] Ad has not been loaded yet");
    MyButton->SetEnabled(true);
    callback(false);
}

void AdButton::OnFinishAds(bool success) {
    callback(success);
    Log::Info(success ? "[Corvalin] Give reward to user!"
                      : "[Corvalin] User closed rewarded ad before it was finished");
    // The button may be gone by the time the advertisement ends.
    if (MyButton) MyButton->SetEnabled(true);
}

}  // namespace Brevant
