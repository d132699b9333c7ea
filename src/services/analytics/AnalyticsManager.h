#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/sdk/Analytics.h"
#include "world/records/CellKinds.h"

struct AdError;
struct AdRecord;

namespace Brevant {
struct AdInfo;
}

namespace CorvalinAnalytics {

class AttributionComp;
class EventAnalyticsComp;

/// What the game reports its events to. It passes them, and the ad manager's, on to the components on its object,
/// and survives scene loads. Game events that come before `Init` are dropped.
class AnalyticsManager final : public Component {
public:
    static constexpr std::string_view VERSION = "1.0.6";

    static bool Exist() { return static_cast<bool>(instance); }
    /// Without a facade this is an error, and makes an empty one.
    static AnalyticsManager& Instance();
    static void Destroy(bool immediate);

    /// Starts the components, once.
    void Init();
    void SubscribeToAdsManager();

    static void StartLevel(int world);
    static void EndLevel(int world);
    static void PrizeCell(EggRare rare);
    static void HiveCell(const std::string& state);
    static void OfferAppear(const std::string& offer, int line, int pos);

    static void RateUs(int rateResult);
    static void ABTestGroup(const std::string& group);
    static void CustomEvent(const std::string& name, const EventParameters& parameters = {}, bool flush = false);

    /// `Init` is called when the ad SDK reports its initialisation.
    bool bUseAutoInit = true;
    bool bSubscribeOnStart = true;

private:
    /// The event component, or null. Only the second takes its absence for an error.
    static EventAnalyticsComp* ForGameEvent();
    static EventAnalyticsComp* ForServiceEvent();

    void OnCreate() override;
    void OnStart() override;

    void OnAdAvailable(const Brevant::AdInfo& info);
    void OnAdStarted(const Brevant::AdInfo& info);
    void OnAdWatched(const Brevant::AdInfo& info);
    void OnAdError(const AdRecord& ad, const AdError& error, const Brevant::AdInfo& info);

    static inline Ref<AnalyticsManager> instance;

    Ref<EventAnalyticsComp> eventAnalyticsComp;
    Ref<AttributionComp> attributionComp;
    bool bInitialized = false;
};

}  // namespace CorvalinAnalytics
