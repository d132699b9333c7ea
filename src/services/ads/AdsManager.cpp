/*
 * Keeps the one ad manager of the game, starts the ad service and guards the static calls that
 * other code makes. `OnCreate` claims the instance; `InitAdService` then goes through the terms,
 * if they are used, to `InitAdServiceInternal`, which starts `AdNetworkComp` and subscribes to its
 * events. `Ready` turns true only after the SDK has reported back as well. The static calls check
 * for the instance first, since they may come before it exists.
 */
#include "services/ads/AdsManager.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/net/Http.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/SdkProviders.h"
#include "services/ads/AdNetworkComp.h"
#include "services/ads/ExtensionMethods.h"
#include "services/ads/TermsAndATT.h"

namespace Brevant {
namespace {

constexpr float kPingTimeoutSeconds = 3;

float Now() { return static_cast<float>(Time::Now()); }

}  // namespace

// Creates a manager if there is none. Its object carries no `AdNetworkComp`, so
// `InitAdServiceInternal` ends early for it.
AdsManager& AdsManager::Instance() {
    if (!instance) {
        Log::Error("[Corvalin] AdsManager wasn't created yet!");
        instance = SceneObject::Create("AdsManager").Add<AdsManager>();
    }
    return *instance;
}

// Logs a missing manager but, unlike `Instance`, does not create one.
bool AdsManager::Expect() {
    if (!instance) Log::Error("[Corvalin] Ads Manager doesn't exist!");
    return Exist();
}

void AdsManager::Destroy(bool immediate) {
    if (instance) immediate ? instance->GetObject().DestroyNow() : instance->GetObject().Destroy();
    instance = nullptr;
}

// `bReady` says that the start was made here, `Initialized` that the SDK has answered. With an
// empty SDK key the first is set and the second stays false.
bool AdsManager::Ready() {
    return instance && instance->bReady && instance->AdNetwork && instance->AdNetwork->Initialized();
}

void AdsManager::OnCreate() {
    // The first manager stays, and a second one, as when its scene is loaded again, removes
    // itself.
    if (instance && instance != this) {
        GetObject().Destroy();
        return Log::Error("[Corvalin] Two AdsManagers at the same time!");
    }
    instance = this;
    GetObject().KeepAcrossScenes();
    AdNetwork = GetObject().Get<AdNetworkComp>();
    if (bInitializeOnStart) InitAdService();
}

void AdsManager::InitAdService() {
    // A repeated call ends here, so the terms are not begun twice and no event is subscribed to
    // twice.
    if (std::exchange(bStartRequested, true)) return;
    if (!bUseTermsAndATT) return InitAdServiceInternal();
    Terms = GetObject().Require<TermsAndATT>();
    // Subscribed before `BeginPlay`, in case the terms are accepted right away.
    Terms->EventOnTermsAccepted.Subscribe(*this, &AdsManager::InitAdServiceInternal);
    Terms->BeginPlay();
}

void AdsManager::InitAdServiceInternal() {
    // Lets the first interstitial come without a wait. With a cooldown of 30 this is -30, so at
    // second 1 the time since then is 31, which is more than 30.
    LastInterShown = static_cast<float>(-CooldownBetweenInterstitials);
    if (!AdNetwork) return;
    AdNetwork->Init(CustomSettings);

    AdNetwork->onFinishAdsEvent.Subscribe(*this, &AdsManager::AdNetwork_OnFinishAds);
    AdNetwork->onAdLoadedEvent.Subscribe(*this, &AdsManager::AdNetwork_OnAdLoaded);
    AdNetwork->onInterDismissedEvent.Subscribe(*this, &AdsManager::AdNetwork_OnInterDismissed);
    AdNetwork->onErrorEvent.Subscribe(*this, &AdsManager::AdNetwork_OnError);
    AdNetwork->onBannerRevenueEvent.Subscribe(*this, &AdsManager::AdNetwork_OnBannerRevenue);
    AdNetwork->onBannerLoadedEvent.Subscribe(*this, &AdsManager::AdNetwork_OnBannerLoaded);

    bReady = true;
    OnAdsManagerInitialized();
}

// False also means that the region cannot be asked for yet.
bool AdsManager::IsGDPR() { return Ready() && Sdks::GetAdMediation().Region() == ConsentRegion::Gdpr; }

void AdsManager::ShowCMPFlow() {
    if (!Ready()) return;
    // The flow reports success with an empty text.
    Sdks::GetAdMediation().ShowConsentFlow({*instance, [](const std::string& error) {
                                                if (!error.empty()) Log::Error(error);
                                            }});
}

void AdsManager::AddMediaSource(std::string_view mediaSource) {
    if (!instance || !instance->AdNetwork) return;
    instance->AdNetwork->TryAddKeyword(
        "media_source", Corvalin::ExtensionMethods::RemoveAllWhitespacesAndNewLines(std::string(mediaSource)),
        /*applyNow=*/true);
}

void AdsManager::ToggleBanner(bool show, BannerPosition position) {
    if (!Expect() || !instance->AdNetwork) return;
    // After `CancelAllAds` has disabled banners, a request to show one hides it instead.
    const bool shown = show && instance->bCanShowBanner;
    instance->AdNetwork->ShowBanner(shown, shown ? position : BannerPosition::BottomCenter);
}

void AdsManager::CancelAllAds(bool disableInters, bool disableBanners) {
    if (!Expect()) return;
    if (disableInters) instance->bIntersOn = false;
    if (disableBanners) {
        instance->bCanShowBanner = false;
        ToggleBanner(false);
    }
}

// Shown at 100 with a cooldown of 30, at 110 there are 20 seconds left. The result turns negative
// once the cooldown is over, and -1 without a manager reads the same way.
float AdsManager::CooldownLeft() {
    return instance ? instance->LastInterShown + instance->CooldownBetweenInterstitials - Now() : -1;
}

bool AdsManager::CooldownElapsed() const { return Now() - LastInterShown > CooldownBetweenInterstitials; }

void AdsManager::RestartInterCooldown() {
    // A cooldown below one second counts as none, so the time of the last showing is left alone.
    if (CooldownBetweenInterstitials >= 1) LastInterShown = Now();
}

Routine AdsManager::Ping() {
    const HttpRequest head{
        .method = HttpRequest::Method::Head, .url = InternetCheckUrl, .timeoutSeconds = kPingTimeoutSeconds};
    const Pending<HttpResponse> request = Http::Send(head);
    co_await request.Finished();

    using enum HttpResponse::Result;
    const HttpResponse::Result result = request.Result().result;
    // An error status from the server counts as no connection, just like a failure to reach it.
    const bool connected = result != ConnectionError && result != StatusError;
    if (!connected) Log::Warning("[Corvalin] Some problem with connection.");
    OnPingComplete(connected);
}

// The advertisement is marked "not_available" whatever the ping found; `HasInternet` tells the two
// cases apart. Listeners get a copy, so they are unaffected if `CurrentAdInfo` changes while they
// run.
void AdsManager::OnPingComplete(bool connected) {
    if (CurrentAdInfo) {
        CurrentAdInfo->HasInternet = connected;
        CurrentAdInfo->Availability = "not_available";
        OnAdAvailable.Raise(AdInfo(*CurrentAdInfo));
    }
    bHasInternet = connected;
}

}  // namespace Brevant
