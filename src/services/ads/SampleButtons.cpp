/*
 * Turns clicks on two sample buttons into ad manager calls: one requests an interstitial, the
 * other flips the banner.
 */
#include "services/ads/SampleButtons.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "services/ads/AdsManager.h"

namespace Brevant {

void InterstitialButton::OnStart() {
    button = GetObject().Require<Button>();
    button->OnClick.Subscribe(*this, &InterstitialButton::OnAdClick);
}

void InterstitialButton::OnAdClick() {
    using enum AdsManager::EResultCode;
    // Passing its own object as instigator means that `OnDismissed` is not called once that object
    // is gone.
    const auto code = AdsManager::ShowInter(GetObject(), {*this, &InterstitialButton::OnDismissed}, "inter_placement");
    // The button stays disabled while the ad is up, until `OnDismissed` enables it again. After
    // any other code it remains clickable, so the player can try later.
    button->SetEnabled(code != OK);
    if (code == OK) {
        Log::Info("[Corvalin] Inter was shown");
    } else if (code == NOT_LOADED) {
        Log::Info("[Corvalin] Ad has not been loaded yet");
    } else if (code == ON_COOLDOWN) {
        Log::Info(fmt::format("[Corvalin] Cooldown for ad has not finished! Can show inter in {0} seconds",
                              AdsManager::CooldownLeft()));
    }
}

void InterstitialButton::OnDismissed(bool /*success*/) {
    Log::Info("[Corvalin] User dismissed the interstitial ad");
    button->SetEnabled(true);
}

}  // namespace Brevant

namespace Brevant_Demo {

void ShowBannerExample::OnStart() {
    GetObject().Require<Button>().OnClick.Subscribe(*this, &ShowBannerExample::OnClick);
}

void ShowBannerExample::OnClick() {
    if (!Brevant::AdsManager::Exist()) return Log::Info("AdsManager does not exist!");
    // Flipped only after the manager is known to exist, so a click without one does not put the
    // flag out of step with the banner.
    shown = !shown;
    Brevant::AdsManager::ToggleBanner(shown, BannerPosition::BottomCenter);
}

}  // namespace Brevant_Demo
