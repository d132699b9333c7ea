/*
 * Starts the ad-mediation SDK, subscribes to its callbacks for each kind of advertisement and
 * passes them on as the component's own events. `Init` itself loads nothing: that waits for the
 * SDK to report back to `OnAdNetworkInitialized`, which sets up the kinds the settings ask for.
 * After that, a rewarded or interstitial advertisement that closes, fails to load or fails to
 * display leads to the next load. `ShowedInfo` ties the rewarded callbacks together: whichever
 * callback ends the showing empties it, so that a later one can tell.
 */
#include "services/ads/AdNetworkComp.h"

#include <fmt/format.h>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/SdkProviders.h"
#include "services/analytics/AnalyticsManager.h"

namespace Brevant {
namespace {

/// Game time.
constexpr float kReloadSeconds = 3;

AdMediation& Sdk() { return Sdks::GetAdMediation(); }

// Anything that is not handheld is "upper". A handheld has to pass every test, and the memory
// tests are strict: exactly 5000 MB is "lower". The screen is measured upright, so 1080 by 1920
// passes, while 1920 by 1080 fails on its height.
std::string DeviceTier() {
    const Outside& outside = Engine::Current().GetOutside();
    const DeviceSpecs& specs = outside.specs;
    const bool strong = specs.systemMegabytes > 5000 && specs.graphicsMegabytes > 2000 && specs.processorCores >= 8 &&
                        outside.screen.size.y >= 1920 && outside.screen.size.x >= 1080;
    return !specs.handheld || strong ? "upper" : "lower";
}

// Drops the dots: "1.4.2" becomes "142".
std::string VersionKeyword() {
    std::string version(App::Version());
    std::erase(version, '.');
    return version;
}

// An empty setting is logged and leaves `unit` as it was, which is `kNoUnit` at first.
void TakeUnit(std::string& unit, const std::string& setting, std::string_view kind) {
    if (setting.empty()) return Log::Error(fmt::format("[Corvalin] {} ID in Settings is Empty!", kind));
    unit = setting;
}

// Called once the SDK is initialised. A manager without `bUseAutoInit` is left for others to
// start.
void StartAnalytics() {
    using CorvalinAnalytics::AnalyticsManager;
    if (!AnalyticsManager::Exist()) {
        return Log::Error("[Corvalin] Error in initializing Analytics! It doesn't exist on Scene!");
    }
    if (AnalyticsManager::Instance().bUseAutoInit) AnalyticsManager::Instance().Init();
}

}  // namespace

// Without an SDK key this stops before it subscribes to anything, so `Initialized` stays false,
// `IsReady` answers false and `ShowBanner` does nothing.
void AdNetworkComp::Init(const AdCustomSettings& settings) {
    Settings = settings;
    if (Settings.SDKKey.empty()) return Log::Error("[Corvalin] Cant init SDK with a null SDK key!");

    // Subscribed before `Initialize`, so that the report is caught however soon it comes.
    Sdk().Initialized.Subscribe(*this, &AdNetworkComp::OnAdNetworkInitialized);
    Sdk().SetSdkKey(Settings.SDKKey);
    Sdk().Initialize();
    Sdk().SetVerboseLogging(bShowDebug);

    // Both keywords are first recorded and then handed over in one go.
    TryAddKeyword("tier", DeviceTier(), /*applyNow=*/false);
    TryAddKeyword("app_version", VersionKeyword(), /*applyNow=*/false);
    SetKeywordsToMax();
}

// Adding "tier" as "upper" to an empty list answers true, and adding the same again answers false
// and sends nothing. A new value replaces the old one, so a key appears once. A recorded value
// that is empty counts as changed whatever comes in.
bool AdNetworkComp::TryAddKeyword(const std::string& key, const std::string& value, bool applyNow) {
    const auto known = std::ranges::find_if(Keywords, [&](const auto& keyword) { return keyword.first == key; });
    if (known == Keywords.end()) {
        Keywords.emplace_back(key, value);
    } else if (known->second.empty() || known->second != value) {
        known->second = value;
    } else {
        return false;
    }
    if (applyNow) SetKeywordsToMax();
    return true;
}

// Sends the whole list as "key:value" texts, such as "app_version:142", and not just what changed.
void AdNetworkComp::SetKeywordsToMax() {
    std::vector<std::string> texts;
    for (const auto& [key, value] : Keywords) texts.push_back(key + ":" + value);
    Sdk().SetKeywords(texts);
    for (const std::string& text : texts) LogDebug("Keyword recorded: " + text);
}

void AdNetworkComp::OnAdNetworkInitialized() {
    if (Settings.bShowMediationDebugger) Sdk().ShowMediationDebugger();
    if (Settings.bUseBanners) InitializeBanner();
    if (Settings.bUseRewardeds) InitializeRewarded();
    if (Settings.bUseInters) InitializeInterstitial();
    Log::Info("[Corvalin] Ad mediation is initialized");
    StartAnalytics();
    // Set last, so that `IsReady` and `ShowBanner` hold back until every kind in use has its
    // callbacks and its unit.
    bInitialized = true;
}

void AdNetworkComp::InitializeBanner() {
    AdCallbacks& banner = Sdk().On(AdFormat::Banner);
    banner.Loaded.Subscribe(*this, [this](const AdRecord& ad) {
        LogDebug(fmt::format("OnBannerAdLoadedEvent invoked. {0}, {1}", ad.adUnit, ToText(ad)));
        // The pointer leads to the SDK's own record, so listeners should copy what they want to
        // keep beyond the call.
        onBannerLoadedEvent.Raise(ad.adUnit, &ad, nullptr);
    });
    banner.LoadFailed.Subscribe(*this, [this](const std::string& adUnit, const AdError& error) {
        LogDebug(fmt::format("OnBannerAdLoadFailedEvent invoked. {0}, {1}", adUnit, ToText(error)));
        onBannerLoadedEvent.Raise(adUnit, nullptr, &error);
    });
    banner.RevenuePaid.Subscribe(*this, [this](const AdRecord& ad) {
        LogDebug(fmt::format("OnBannerAdRevenuePaidEvent invoked. {0}, {1}", ad.adUnit, ToText(ad)));
        onBannerRevenueEvent.Raise(ad.adUnit, ad);
    });

    // The unit has to be taken over before the banner is created, since the calls that follow name
    // the banner by it.
    TakeUnit(BannerID, Settings.BannerID, "Banner");
    Sdk().CreateBanner(BannerID, BannerPosition::BottomCenter);
    Sdk().SetBannerBackground(BannerID, Settings.BannerBackground);
    OnBannerInitialized.Raise();
}

// Every callback is subscribed before the first load, so that its result cannot slip by.
void AdNetworkComp::InitializeRewarded() {
    AdCallbacks& rewarded = Sdk().On(AdFormat::Rewarded);
    rewarded.Loaded.Subscribe(*this, &AdNetworkComp::OnRewardedAdLoadedEvent);
    rewarded.LoadFailed.Subscribe(*this, &AdNetworkComp::OnRewardedAdLoadFailedEvent);
    rewarded.Displayed.Subscribe(*this, &AdNetworkComp::OnRewardedAdDisplayedEvent);
    rewarded.Hidden.Subscribe(*this, &AdNetworkComp::OnRewardedAdDismissedEvent);
    rewarded.DisplayFailed.Subscribe(*this, &AdNetworkComp::OnRewardedAdFailedToDisplayEvent);
    rewarded.RewardReceived.Subscribe(*this, &AdNetworkComp::OnRewardedAdReceivedRewardEvent);
    LoadRewardedAd();
}

void AdNetworkComp::InitializeInterstitial() {
    AdCallbacks& interstitial = Sdk().On(AdFormat::Interstitial);
    interstitial.Loaded.Subscribe(*this, [this](const AdRecord&) { onAdLoadedEvent.Raise(/*rewarded=*/false); });
    interstitial.LoadFailed.Subscribe(*this, &AdNetworkComp::OnInterstitialFailedEvent);
    interstitial.Hidden.Subscribe(*this, &AdNetworkComp::OnInterstitialDismissedEvent);
    interstitial.DisplayFailed.Subscribe(*this, &AdNetworkComp::OnInterstitialFailedToDisplayEvent);
    LoadInterstitial();
}

void AdNetworkComp::LoadRewardedAd() {
    // The unit is taken from the settings at the first load only, so a missing one is logged once
    // and not again with every reload.
    if (std::exchange(isFirstLoad_rew, false)) TakeUnit(RewardedID, Settings.RewardedID, "Rewarded");
    Sdk().Load(AdFormat::Rewarded, RewardedID);
}

void AdNetworkComp::LoadInterstitial() {
    if (std::exchange(isFirstLoad_inter, false)) TakeUnit(InterstitialID, Settings.InterstitialID, "Interstitial");
    Sdk().Load(AdFormat::Interstitial, InterstitialID);
}

bool AdNetworkComp::IsReady(bool rewarded) const {
    // The SDK is not asked before it has reported its initialisation.
    if (!bInitialized) return false;
    return rewarded ? Sdk().IsReady(AdFormat::Rewarded, RewardedID)
                    : Sdk().IsReady(AdFormat::Interstitial, InterstitialID);
}

// With nothing loaded this does nothing and raises no event, so a caller that waits for an outcome
// has to ask `IsReady` first.
void AdNetworkComp::ShowRewarded() {
    if (IsReady(/*rewarded=*/true)) Sdk().Show(AdFormat::Rewarded, RewardedID);
}

bool AdNetworkComp::ShowInterstitial() {
    if (!IsReady(/*rewarded=*/false)) return false;
    Sdk().Show(AdFormat::Interstitial, InterstitialID);
    return true;
}

void AdNetworkComp::ShowBanner(bool show, BannerPosition position) {
    if (!bInitialized) return;
    // A position matters just when the banner is to be seen; hiding leaves it where it is.
    if (show) Sdk().MoveBanner(BannerID, position);
    Sdk().SetBannerShown(BannerID, show);
}

void AdNetworkComp::CancelRewardedAd() {
    ShowedInfo.reset();
    onFinishAdsEvent.Raise(false);
}

void AdNetworkComp::OnRewardedAdLoadedEvent(const AdRecord& ad) {
    LogDebug("OnRewardedAdLoadedEvent invoked");
    onAdLoadedEvent.Raise(/*rewarded=*/true);
    // Recorded at loading already, so a reward or a dismissal finds a record even if no display
    // callback came before it.
    ShowedInfo = ad;
}

void AdNetworkComp::OnRewardedAdLoadFailedEvent(const std::string& /*adUnit*/, const AdError& /*error*/) {
    LogDebug("OnRewardedAdLoadFailedEvent invoked");
    // Each failure plans one more load, so the tries go on, with three seconds of game time before
    // each, for as long as loading fails.
    CallAfter(kReloadSeconds, [this] { LoadRewardedAd(); });
}

void AdNetworkComp::OnRewardedAdDisplayedEvent(const AdRecord& ad) {
    LogDebug("OnRewardedAdDisplayedEvent invoked");
    ShowedInfo = ad;
}

// Emptying the record here is what keeps the outcome single. Reward, then dismissal: this raises
// true, and the dismissal finds no record and only reloads. Dismissal without a reward: the record
// is still there, so `CancelRewardedAd` raises false.
void AdNetworkComp::OnRewardedAdReceivedRewardEvent(const AdRecord& /*ad*/) {
    LogDebug("OnRewardedAdReceivedRewardEvent invoked");
    onFinishAdsEvent.Raise(std::exchange(ShowedInfo, std::nullopt).has_value());
}

void AdNetworkComp::OnRewardedAdDismissedEvent(const AdRecord& /*ad*/) {
    LogDebug("OnRewardedAdDismissedEvent invoked");
    if (ShowedInfo) CancelRewardedAd();
    LoadRewardedAd();
}

// Raises the error event in place of a finish event, so whoever waits for the outcome has to
// listen to both. The record is dropped, and the next load starts without the delay that follows a
// failed load.
void AdNetworkComp::OnRewardedAdFailedToDisplayEvent(const AdRecord& ad, const AdError& error) {
    LogDebug("OnRewardedAdFailedToDisplayEvent invoked");
    onErrorEvent.Raise(ad, error, EAdType::REWARDED);
    ShowedInfo.reset();
    LoadRewardedAd();
}

void AdNetworkComp::OnInterstitialFailedEvent(const std::string& /*adUnit*/, const AdError& /*error*/) {
    CallAfter(kReloadSeconds, [this] { LoadInterstitial(); });
    Log::Warning("OnInterstitialFailedEvent");
}

void AdNetworkComp::OnInterstitialDismissedEvent(const AdRecord& /*ad*/) {
    LogDebug("OnInterstitialDismissedEvent invoked");
    // The next load is requested before listeners hear of the dismissal, so it does not depend on
    // what they do.
    LoadInterstitial();
    onInterDismissedEvent.Raise();
}

void AdNetworkComp::OnInterstitialFailedToDisplayEvent(const AdRecord& ad, const AdError& error) {
    LogDebug("OnInterstitialFailedToDisplayEvent invoked");
    LoadInterstitial();
    onErrorEvent.Raise(ad, error, EAdType::INTER);
    Log::Warning("InterstitialFailedToDisplayEvent");
}

void AdNetworkComp::LogDebug(std::string_view line) const {
    if (bShowDebug) Log::Info(line);
}

}  // namespace Brevant
