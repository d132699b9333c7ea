/*
 * Fixture that puts the ad network, the ad manager and the analytics components on one scene
 * object and keeps references to them for the tests. Building and starting are separate, so a test
 * can change settings or the SDK before calling `Start`. A rewarded request then goes through
 * `AskForRewarded`, frames are passed until the card is watched or closed, and the result is read
 * from `outcomes`.
 */
#pragma once

#include <fmt/format.h>

#include "platform/scene/Template.h"
#include "platform/sdk/AdCard.h"
#include "platform/sdk/LocalAdMediation.h"
#include "platform/ui/Button.h"
#include "services/ads/AdNetworkComp.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AttributionComp.h"
#include "services/analytics/EventAnalyticsComp.h"
#include "support/PointerTest.h"

using Brevant::AdsManager;
using Brevant::EAdType;
using CorvalinAnalytics::AnalyticsManager;
using enum AdsManager::EResultCode;

/// The ad manager and the analytics facade over the local providers, not yet started.
class ServicesTest : public PointerTest {
protected:
    /// Long enough for the local providers to answer anything.
    static constexpr float kMoment = 0.2f;

    ServicesTest() { Build(); }

    // Each call instantiates a new object and points the references at it. After a `Restart` the
    // earlier references belong to the engine that is gone, so the scene has to be built again.
    void Build() {
        Template("Services", [this](SceneObject& object) {
            network = object.Add<Brevant::AdNetworkComp>();
            ads = object.Add<AdsManager>();
            // Leaves initialization to the explicit `InitAdService` call in `Start`.
            ads->bInitializeOnStart = false;
            ads->CustomSettings = {
                .bUseRewardeds = true, .SDKKey = "key", .BannerID = "b", .InterstitialID = "i", .RewardedID = "r"};
            object.Add<AnalyticsManager>();
            events = object.Add<CorvalinAnalytics::EventAnalyticsComp>();
            attribution = object.Add<CorvalinAnalytics::AttributionComp>();
        }).Instantiate();
        asker = SceneObject::Create("Asker");
    }

    void Start() {
        ads->InitAdService();
        Pass(kMoment);
    }

    static LocalAdMediation& Sdk() { return Engine::Get<LocalAdMediation>(); }
    static bool CardShows() { return SceneObject::FindComponent<AdCard>() != nullptr; }

    /// Records what it is told in `outcomes`. It outlives `asker`.
    Callback<bool> Listener() {
        // The ad manager, not `asker`, is the object tied to the callback, so destroying `asker`
        // leaves it in place.
        return {*ads, [this](bool earned) { outcomes.push_back(earned); }};
    }
    AdsManager::EResultCode AskForRewarded() { return AdsManager::ShowRewarded(asker, Listener(), "open_egg"); }

    void WatchToTheEnd() { Pass(AdCard::kSeconds + kMoment); }
    void CloseEarly() {
        Pass(1);
        // The tap needs an "AdClose" object in the scene, so this must follow a request that
        // opened a card.
        Tap(Ref(SceneObject::Find("AdClose"))->Require<Button>());
        Pass(kMoment);
    }

    Ref<AdsManager> ads;
    Ref<Brevant::AdNetworkComp> network;
    Ref<CorvalinAnalytics::EventAnalyticsComp> events;
    Ref<CorvalinAnalytics::AttributionComp> attribution;
    Ref<SceneObject> asker;
    std::vector<bool> outcomes;
};
