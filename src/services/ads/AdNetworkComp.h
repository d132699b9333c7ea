#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/sdk/AdMediation.h"
#include "services/ads/AdCustomSettings.h"
#include "services/ads/AdInfo.h"

namespace Brevant {

/// The layer between the ad manager, whose object it shares, and the ad-mediation SDK. It keeps an advertisement of
/// each kind loaded, and condenses the SDK's callbacks: a rewarded showing ends in one finish event, or one error.
class AdNetworkComp final : public Component {
public:
    void Init(const AdCustomSettings& settings);
    /// The SDK has reported its initialisation.
    bool Initialized() const { return bInitialized; }

    bool IsReady(bool rewarded) const;
    void ShowRewarded();
    /// Answers whether one was loaded.
    bool ShowInterstitial();
    void ShowBanner(bool show, BannerPosition position);
    void CancelRewardedAd();
    void CancelInterAd() { onInterDismissedEvent.Raise(); }
    void LoadRewardedAd();
    void LoadInterstitial();

    /// Answers whether anything changed.
    bool TryAddKeyword(const std::string& key, const std::string& value, bool applyNow);
    /// Hands all keywords to the SDK.
    void SetKeywordsToMax();

    bool bShowDebug = false;

    Event<bool /*rewardEarned*/> onFinishAdsEvent;
    Event<const AdRecord&, const AdError&, EAdType> onErrorEvent;
    Event<> onInterDismissedEvent;
    Event<> OnBannerInitialized;
    Event<bool /*rewarded*/> onAdLoadedEvent;
    /// Either the record or the error is there.
    Event<const std::string& /*adUnit*/, const AdRecord*, const AdError*> onBannerLoadedEvent;
    Event<const std::string& /*adUnit*/, const AdRecord&> onBannerRevenueEvent;

private:
    void OnAdNetworkInitialized();
    void InitializeBanner();
    void InitializeRewarded();
    void InitializeInterstitial();

    void OnRewardedAdLoadedEvent(const AdRecord& ad);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnit, const AdError& error);
    void OnRewardedAdDisplayedEvent(const AdRecord& ad);
    void OnRewardedAdReceivedRewardEvent(const AdRecord& ad);
    void OnRewardedAdDismissedEvent(const AdRecord& ad);
    void OnRewardedAdFailedToDisplayEvent(const AdRecord& ad, const AdError& error);

    void OnInterstitialFailedEvent(const std::string& adUnit, const AdError& error);
    void OnInterstitialDismissedEvent(const AdRecord& ad);
    void OnInterstitialFailedToDisplayEvent(const AdRecord& ad, const AdError& error);

    void LogDebug(std::string_view line) const;

    /// A unit's identifier until the settings give it one.
    static constexpr const char* kNoUnit = "empty";

    /// The rewarded advertisement that is loaded or showing, until it has ended.
    std::optional<AdRecord> ShowedInfo;
    AdCustomSettings Settings;
    std::string RewardedID = kNoUnit;
    std::string BannerID = kNoUnit;
    std::string InterstitialID = kNoUnit;
    bool bInitialized = false;
    std::vector<std::pair<std::string, std::string>> Keywords;
    bool isFirstLoad_inter = true;
    bool isFirstLoad_rew = true;
};

}  // namespace Brevant
