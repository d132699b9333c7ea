/*
 * Routes game calls and ad manager events to one event component through a single shared instance.
 * The first manager created claims that instance and, at start, can subscribe to the ad manager;
 * `Init` separately fetches and starts the components. Each reporting method asks `ForGameEvent`
 * or `ForServiceEvent` for the event component and does nothing when it gets null.
 */
#include "services/analytics/AnalyticsManager.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AttributionComp.h"
#include "services/analytics/EventAnalyticsComp.h"

namespace CorvalinAnalytics {
namespace {

// Looks the component up on the given object and starts it. When it is absent the error is logged
// and null returned, which the callers of the event component must be ready for.
template <class Comp>
Comp* StartComponent(SceneObject& object, std::string_view name) {
    Comp* component = object.Get<Comp>();
    if (component) {
        component->Init();
        Log::Info(fmt::format("[Corvalin] {} is initialized", name));
    } else {
        Log::Error(fmt::format("[Corvalin] {} is not initialized: its component is missing", name));
    }
    return component;
}

}  // namespace

AnalyticsManager& AnalyticsManager::Instance() {
    if (!instance) {
        Log::Error("AnalyticsManager wasn't created yet!");
        instance = SceneObject::Create("AnalyticsManager").Add<AnalyticsManager>();
    }
    return *instance;
}

void AnalyticsManager::Destroy(bool immediate) {
    // The reference is cleared in either case, so `Exist` turns false at once even if the object
    // itself goes later.
    if (instance) immediate ? instance->GetObject().DestroyNow() : instance->GetObject().Destroy();
    instance = nullptr;
}

void AnalyticsManager::OnCreate() {
    // A second manager, for instance from a scene loaded again, removes its own object and leaves
    // the first one in place.
    if (instance && instance != this) {
        GetObject().Destroy();
        return Log::Error("Already have Analytics on scene!");
    }
    instance = this;
    GetObject().KeepAcrossScenes();
}

void AnalyticsManager::OnStart() {
    // The instance check keeps a rejected duplicate from subscribing, which would report each ad
    // event twice.
    if (bSubscribeOnStart && instance == this) SubscribeToAdsManager();
}

void AnalyticsManager::SubscribeToAdsManager() {
    auto* ads = SceneObject::FindComponent<Brevant::AdsManager>();
    // Without an ad manager in the scene nothing is subscribed, and nothing here tries again. A
    // caller can do so later through this public method.
    if (!ads) return;
    ads->OnAdAvailable.Subscribe(*this, &AnalyticsManager::OnAdAvailable);
    ads->OnAdShown.Subscribe(*this, &AnalyticsManager::OnAdWatched);
    ads->OnAdDisplayError.Subscribe(*this, &AnalyticsManager::OnAdError);
    ads->OnAdStarted.Subscribe(*this, &AnalyticsManager::OnAdStarted);
}

void AnalyticsManager::Init() {
    if (bInitialized) {
        return Log::Error(
            "[Corvalin] Analytics is trying to initialize for the second time. Check if there is a logic error!");
    }
    // A missing component does not stop the other from starting. The flag below is set regardless,
    // so a component added afterwards is not picked up by another `Init`.
    eventAnalyticsComp = StartComponent<EventAnalyticsComp>(GetObject(), "Event analytics");
    attributionComp = StartComponent<AttributionComp>(GetObject(), "Attribution");
    bInitialized = true;
}

EventAnalyticsComp* AnalyticsManager::ForGameEvent() {
    // Null before `Init`, and without a log entry, so early game events vanish silently.
    if (instance) return instance->eventAnalyticsComp.Get();
    Log::Error("[Corvalin] Analytics Manager doesn't exist");
    return nullptr;
}

EventAnalyticsComp* AnalyticsManager::ForServiceEvent() {
    if (!instance) {
        Log::Error("[Corvalin] Analytics Manager doesn't exist!");
        return nullptr;
    }
    // Logs and still returns the null, so callers must test the result as they do for game events.
    if (!instance->eventAnalyticsComp) Log::Error("[Corvalin] The event analytics component was not started!");
    return instance->eventAnalyticsComp.Get();
}

void AnalyticsManager::StartLevel(int world) {
    if (auto* events = ForGameEvent()) events->LevelStart(world);
}

void AnalyticsManager::EndLevel(int world) {
    if (auto* events = ForGameEvent()) events->LevelEnd(world);
}

void AnalyticsManager::PrizeCell(EggRare rare) {
    if (auto* events = ForGameEvent()) events->PrizeCell(rare);
}

void AnalyticsManager::HiveCell(const std::string& state) {
    if (auto* events = ForGameEvent()) events->HiveCell(state);
}

void AnalyticsManager::OfferAppear(const std::string& offer, int line, int pos) {
    if (auto* events = ForGameEvent()) events->OfferAppear(offer, line, pos);
}

void AnalyticsManager::RateUs(int rateResult) {
    if (auto* events = ForServiceEvent()) events->RateUs(rateResult);
}

void AnalyticsManager::ABTestGroup(const std::string& group) {
    if (auto* events = ForServiceEvent()) events->ABTestInitAttributes(group);
}

void AnalyticsManager::CustomEvent(const std::string& name, const EventParameters& parameters, bool flush) {
    if (auto* events = ForServiceEvent()) events->SendCustomEvent(name, parameters, flush);
}

// The ad handlers take the service route, so an ad event that arrives before `Init` leaves an
// error in the log, unlike a level event.
void AnalyticsManager::OnAdAvailable(const Brevant::AdInfo& info) {
    if (auto* events = ForServiceEvent()) events->VideoAdAvailable(info);
}

void AnalyticsManager::OnAdStarted(const Brevant::AdInfo& info) {
    if (auto* events = ForServiceEvent()) events->VideoAdStarted(info);
}

void AnalyticsManager::OnAdWatched(const Brevant::AdInfo& info) {
    if (auto* events = ForServiceEvent()) events->VideoAdWatched(info);
}

void AnalyticsManager::OnAdError(const AdRecord& ad, const AdError& error, const Brevant::AdInfo& info) {
    if (auto* events = ForServiceEvent()) events->VideoAdError(ad, error, info);
}

}  // namespace CorvalinAnalytics
