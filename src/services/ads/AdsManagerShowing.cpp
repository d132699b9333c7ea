// The ad manager's part in one advertisement: from the request to the one callback that ends it.

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "services/ads/AdNetworkComp.h"
#include "services/ads/AdsManager.h"

namespace Brevant {

using enum AdsManager::EResultCode;

// For an interstitial the answer covers everything `ShowInter` checks, not just loading: the
// switch, the loaded ad and the cooldown. A false can therefore mean that one is loaded but still
// cooling down.
bool AdsManager::HasLoadedAd(EAdType type) {
    if (!instance) return false;
    if (type == EAdType::REWARDED) return instance->IsLoaded(type);
    if (type == EAdType::INTER) return instance->bIntersOn && instance->IsLoaded(type) && instance->CooldownElapsed();
    Log::Error("[Corvalin] Can't use this for banners!");
    return false;
}

bool AdsManager::IsLoaded(EAdType type) const { return AdNetwork && AdNetwork->IsReady(type == EAdType::REWARDED); }

AdsManager::EResultCode AdsManager::ShowRewarded(Ref<SceneObject> instigator, Callback<bool> onFinish,
                                                 std::string placement) {
    if (!Expect()) return ERROR;
    const EResultCode code =
        instance->ShowIfLoaded(EAdType::REWARDED, instigator, std::move(onFinish), std::move(placement));
    // Only a missing ad starts the connection check. The code to return is already fixed by then,
    // so the result of the check cannot change it.
    if (code == NOT_LOADED) instance->Run(instance->Ping());
    return code;
}

AdsManager::EResultCode AdsManager::ShowInter(Ref<SceneObject> instigator, Callback<bool> onDismissed,
                                              std::string placement) {
    if (!Expect()) return ERROR;
    // The order of the checks decides the answer: the switch comes before the cooldown, and the
    // cooldown before loading. With nothing loaded during a cooldown the caller gets
    // `ON_COOLDOWN`, not `NOT_LOADED`.
    if (!instance->bIntersOn) return ADS_FREE;
    if (!instance->CooldownElapsed()) return ON_COOLDOWN;
    return ShowInterForced(instigator, std::move(onDismissed), std::move(placement));
}

AdsManager::EResultCode AdsManager::ShowInter(std::string placement) {
    // With no instigator `EndAd` has nobody to call, so this form is for callers that need no
    // answer.
    return ShowInter(nullptr, {}, std::move(placement));
}

AdsManager::EResultCode AdsManager::ShowInterForced(Ref<SceneObject> instigator, Callback<bool> onDismissed,
                                                    std::string placement) {
    if (!Expect()) return ERROR;
    return instance->ShowIfLoaded(EAdType::INTER, instigator, std::move(onDismissed), std::move(placement));
}

bool AdsManager::ShowRewardedWithSubstitution(Ref<SceneObject> instigator, const Callback<bool>& onFinish,
                                              const std::string& placement) {
    // Refused at once, because `EndAd` calls back only for a living instigator.
    if (!instigator) return false;
    const EResultCode code = ShowRewarded(instigator, onFinish, placement);
    // Only `NOT_LOADED` leads to the substitute, which ignores the switch and the cooldown. A
    // request for "open_egg" then runs as "open_egg_i", and since a dismissed interstitial ends
    // with success, `onFinish` receives true.
    return (code == NOT_LOADED ? ShowInterForced(instigator, onFinish, placement + "_i") : code) == OK;
}

bool AdsManager::ShowInterWithSubstitution(Ref<SceneObject> instigator, const Callback<bool>& onFinish,
                                           const std::string& placement) {
    if (!instigator) return false;
    const EResultCode code = ShowInter(instigator, onFinish, placement);
    // `ADS_FREE` and `ON_COOLDOWN` give false without trying a rewarded ad. When the interstitial
    // is merely not loaded, "open_egg" is asked for again as "open_egg_r".
    return (code == NOT_LOADED ? ShowRewarded(instigator, onFinish, placement + "_r") : code) == OK;
}

AdsManager::EResultCode AdsManager::ShowIfLoaded(EAdType type, Ref<SceneObject> instigator, Callback<bool> onEnd,
                                                 std::string placement) {
    // Leaving before anything is stored keeps a request that is already pending intact.
    if (!IsLoaded(type)) return NOT_LOADED;
    AdsInstigatorObj = instigator;
    CallbackPending = std::move(onEnd);
    ShowAdInner(type, std::move(placement));
    return OK;
}

// Raises both events before the display call, so a showing that then fails has already been
// reported as started. The record stays in `CurrentAdInfo` for the error and retry path.
void AdsManager::ShowAdInner(EAdType type, std::string placement) {
    const AdInfo info{std::move(placement), type};
    CurrentAdInfo = info;
    OnAdAvailable.Raise(info);
    OnAdStarted.Raise(info);
    Display(type);
}

void AdsManager::Display(EAdType type) {
    if (type == EAdType::REWARDED) {
        AdNetwork->ShowRewarded();
    } else {
        AdNetwork->ShowInterstitial();
    }
}

// The requester hears first, then the `OnAdShown` listeners, with "watched" or "canceled" in the
// record. The interstitial cooldown restarts in both cases.
void AdsManager::AdNetwork_OnFinishAds(bool success) {
    if (!AdsInstigatorObj) Log::Error("[Corvalin] Ads Instigator was destroyed or nulled");
    std::optional<AdInfo> info = std::exchange(CurrentAdInfo, std::nullopt);
    EndAd(success);
    if (info) {
        info->Availability = success ? "watched" : "canceled";
        OnAdShown.Raise(*info);
    }
    RestartInterCooldown();
}

// Closing an interstitial counts as success. A missing instigator is no error here, because
// `ShowInter` can be called without one, and the record keeps its availability, which is "waited"
// after a retry.
void AdsManager::AdNetwork_OnInterDismissed() {
    const std::optional<AdInfo> info = std::exchange(CurrentAdInfo, std::nullopt);
    EndAd(/*success=*/true);
    RestartInterCooldown();
    if (info) OnAdShown.Raise(*info);
}

void AdsManager::EndAd(bool success) {
    // The request, like its record, is cleared before its callback runs, because that may make the next one.
    const Callback<bool> callback = std::exchange(CallbackPending, {});
    // The instigator is cleared even when it is already gone; in that case the callback is dropped
    // without being called.
    if (std::exchange(AdsInstigatorObj, nullptr)) Log::Guarded([&] { callback(success); });
}

void AdsManager::AdNetwork_OnError(const AdRecord& ad, const AdError& error, EAdType type) {
    // An error may arrive with no showing in progress; listeners then get a record with the
    // placement "unknown" and the reported type.
    OnAdDisplayError.Raise(ad, error, CurrentAdInfo.value_or(AdInfo{"unknown", type}));
    const bool retry =
        error.code != AdErrorCode::DontKeepActivitiesEnabled && error.code != AdErrorCode::FullscreenAdAlreadyShowing;
    type == EAdType::REWARDED ? ProccessRewardError(retry) : ProccessInterError(retry);
}

void AdsManager::ProccessRewardError(bool retry) {
    // Whether the requester still lives is asked when the showing ends.
    if (!(retry && CallbackPending.IsSet() && TryAgain(EAdType::REWARDED))) AdNetwork->CancelRewardedAd();
}

// Unlike the rewarded case this needs no pending callback, since an interstitial may be requested
// without one.
void AdsManager::ProccessInterError(bool retry) {
    if (!(retry && TryAgain(EAdType::INTER))) AdNetwork->CancelInterAd();
}

// Shows the same request again if another ad of that type is ready. The instigator and callback
// stay as they are, and `OnAdStarted` is not raised a second time. False leaves it to the caller
// to cancel.
bool AdsManager::TryAgain(EAdType type) {
    if (!CurrentAdInfo || !IsLoaded(type)) return false;
    CurrentAdInfo->Availability = "waited";
    // Listeners get a copy, so their record stays valid even if `CurrentAdInfo` is cleared
    // meanwhile.
    OnAdAvailable.Raise(AdInfo(*CurrentAdInfo));
    Display(type);
    return true;
}

void AdsManager::AdNetwork_OnAdLoaded(bool isRewarded) {
    if (isRewarded) OnNewRewardedLoaded.Raise();
}

void AdsManager::AdNetwork_OnBannerLoaded(const std::string& /*adUnit*/, const AdRecord* /*ad*/, const AdError* error) {
    const AdInfo info{"banner", EAdType::BANNER, bHasInternet, error ? "not_available" : "available"};
    OnAdAvailable.Raise(info);
    // A loaded banner counts as started only while banners are allowed; its availability is
    // reported regardless.
    if (!error && bCanShowBanner) OnAdStarted.Raise(info);
}

void AdsManager::AdNetwork_OnBannerRevenue(const std::string& /*adUnit*/, const AdRecord& /*ad*/) {
    // For banners the revenue report serves as the sign that one was shown.
    OnAdShown.Raise({"banner", EAdType::BANNER, bHasInternet});
}

}  // namespace Brevant
