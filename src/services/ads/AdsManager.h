#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/sdk/AdMediation.h"
#include "services/ads/AdCustomSettings.h"
#include "services/ads/AdInfo.h"
#include "services/ads/PlacementType.h"

namespace Brevant {

class AdNetworkComp;
class InterstitialCounter;
class TermsAndATT;

/// The one way to an advertisement. It answers every request with a result code, follows the one advertisement in
/// progress, and survives scene loads. Its object also carries the `AdNetworkComp`.
///
///     AdsManager::ShowRewarded(GetObject(), {*this, &Shop::OnAdFinished}, PlacementName(PlacementType::open_egg));
class AdsManager final : public Component {
public:
    using EAdType = Brevant::EAdType;
    /// Only after `OK` is something shown and the callback called.
    enum class EResultCode { OK, NOT_LOADED, ADS_FREE, ON_COOLDOWN, ERROR };

    static bool Exist() { return static_cast<bool>(instance); }
    /// Without a manager this is an error, and makes one that never becomes ready.
    static AdsManager& Instance();
    static void Destroy(bool immediate);
    static std::string_view Version() { return "1.2.8"; }
    /// The service is started and the SDK has reported its initialisation.
    static bool Ready();

    /// Starts the service, after the terms gate where that is used. Only the first call counts.
    void InitAdService();

    static bool HasLoadedAd(EAdType type);
    /// `onFinish` learns whether the reward was earned, provided that `instigator` still lives.
    static EResultCode ShowRewarded(Ref<SceneObject> instigator, Callback<bool> onFinish, std::string placement);
    static EResultCode ShowInter(Ref<SceneObject> instigator, Callback<bool> onDismissed, std::string placement);
    static EResultCode ShowInter(std::string placement);
    /// Even when interstitials are switched off or cooling down.
    static EResultCode ShowInterForced(Ref<SceneObject> instigator, Callback<bool> onDismissed, std::string placement);
    /// Each falls back on the other kind when its own is not loaded, and answers whether anything is shown.
    static bool ShowRewardedWithSubstitution(Ref<SceneObject> instigator, const Callback<bool>& onFinish,
                                             const std::string& placement);
    static bool ShowInterWithSubstitution(Ref<SceneObject> instigator, const Callback<bool>& onFinish,
                                          const std::string& placement);

    static void ToggleBanner(bool show, BannerPosition position = BannerPosition::BottomCenter);
    /// For the rest of this run.
    static void CancelAllAds(bool disableInters, bool disableBanners);
    /// Seconds of game time until the next interstitial is allowed; -1 without a manager.
    static float CooldownLeft();

    static bool IsGDPR();
    static void ShowCMPFlow();
    /// Makes the campaign that brought the player a targeting keyword.
    static void AddMediaSource(std::string_view mediaSource);

    /// What the last internet check found.
    bool HasInternet() const { return bHasInternet; }

    bool bInitializeOnStart = true;
    AdCustomSettings CustomSettings;
    Ref<InterstitialCounter> IntersCounter;
    bool SecondAdVersion = true;
    /// Set when the level scene is loaded for a world, cleared when the level starts.
    bool bShowAdOnNextWorld = false;
    /// In seconds.
    int CooldownBetweenInterstitials = 30;
    bool bUseTermsAndATT = false;
    /// The page whose answer shows that there is a connection.
    std::string InternetCheckUrl;

    Callback<> OnAdsManagerInitialized;
    Event<> OnNewRewardedLoaded;
    Event<const AdRecord&, const AdError&, const AdInfo&> OnAdDisplayError;
    Event<const AdInfo&> OnAdShown;
    Event<const AdInfo&> OnAdAvailable;
    Event<const AdInfo&> OnAdStarted;

private:
    /// As `Exist`, but a missing manager is an error.
    static bool Expect();

    void OnCreate() override;
    void InitAdServiceInternal();

    bool IsLoaded(EAdType type) const;
    EResultCode ShowIfLoaded(EAdType type, Ref<SceneObject> instigator, Callback<bool> onEnd, std::string placement);
    void ShowAdInner(EAdType type, std::string placement);
    void Display(EAdType type);
    void EndAd(bool success);

    bool CooldownElapsed() const;
    void RestartInterCooldown();

    void AdNetwork_OnFinishAds(bool success);
    void AdNetwork_OnAdLoaded(bool isRewarded);
    void AdNetwork_OnInterDismissed();
    void AdNetwork_OnError(const AdRecord& ad, const AdError& error, EAdType type);
    void AdNetwork_OnBannerRevenue(const std::string& adUnit, const AdRecord& ad);
    void AdNetwork_OnBannerLoaded(const std::string& adUnit, const AdRecord* ad, const AdError* error);
    void ProccessRewardError(bool retry);
    void ProccessInterError(bool retry);
    bool TryAgain(EAdType type);

    Routine Ping();
    void OnPingComplete(bool connected);

    static inline Ref<AdsManager> instance;

    bool bCanShowBanner = true;
    bool bIntersOn = true;
    bool bHasInternet = true;
    bool bStartRequested = false;
    bool bReady = false;
    Ref<TermsAndATT> Terms;
    Ref<AdNetworkComp> AdNetwork;
    std::optional<AdInfo> CurrentAdInfo;
    /// Game time.
    float LastInterShown = 0;
    Ref<SceneObject> AdsInstigatorObj;
    Callback<bool> CallbackPending;
};

}  // namespace Brevant
