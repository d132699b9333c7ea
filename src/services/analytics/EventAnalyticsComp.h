/*
 * Offers the game one method per analytics event, and hides the SDK and its event names behind
 * them. Init must run first: it obtains the SDK and, as the switches direct, hooks the private
 * reporting methods to ad callbacks. The event methods end in SendCustomEvent, while
 * ABTestInitAttributes sets a user attribute instead.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/Analytics.h"
#include "services/ads/AdInfo.h"
#include "services/analytics/EventRecords.h"
#include "world/records/CellKinds.h"

namespace CorvalinAnalytics {

/// The catalogue of events: each one's name and parameters, as the event-analytics SDK gets them. On the facade's
/// object.
class EventAnalyticsComp final : public Component {
public:
    void Init();
    // Also open to callers with an event of their own; `flush` empties the SDK's buffer straight
    // after the event.
    void SendCustomEvent(const std::string& name, const EventParameters& parameters = {}, bool flush = false);

    // A negative `world` sends the event without a level number.
    void LevelStart(int world) { SendLevelEvent("level_start", world); }
    void LevelEnd(int world) { SendLevelEvent("level_end", world); }
    void PrizeCell(EggRare rare);
    void HiveCell(const std::string& state);
    void OfferAppear(const std::string& offer, int line, int pos);
    void RateUs(int rateResult);
    void Tutor(const TutorEventData& data);
    void ABTestInitAttributes(const std::string& group);

    void VideoAdAvailable(const Brevant::AdInfo& info);
    void VideoAdStarted(const Brevant::AdInfo& info);
    void VideoAdWatched(const Brevant::AdInfo& info);
    void VideoAdError(const AdRecord& ad, const AdError& error, const Brevant::AdInfo& info);

    static EventParameters GetAdAttributes(const Brevant::AdInfo& info);
    /// The range that a latency falls in, in seconds: "<1", "1-5" and so on.
    static std::string GetLatencyRange(std::int64_t milliseconds);

    // Takes effect only if set before Init, as does bSendLatencyEvents.
    bool bSendAdRevenue = false;
    bool bSendLatencyEvents = false;
    // Read at each event, so it can be switched at any time.
    bool bLogEventsOnDevice = false;

private:
    bool ExpectSdk() const;
    // Subscribes to one ad format's callbacks; `type` is the name under which its latency is
    // reported.
    void Follow(AdFormat format, Brevant::EAdType type);
    void SendLevelEvent(const std::string& name, int world);
    void SendLatencyEvent(const std::string& name, const AdWaterfall& waterfall, Brevant::EAdType type);
    void ReportAdRevenue(const AdRecord& ad);

    /// Null before `Init`.
    EventAnalytics* eventAnalytics = nullptr;
};

}  // namespace CorvalinAnalytics
