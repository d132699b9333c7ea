/*
 * Reports game, ad and A/B-test activity to the event-analytics SDK. Init fetches the SDK and then
 * subscribes to the ad mediation's callbacks for three ad formats, so that revenue and load
 * latency are reported without further calls. The event methods only build a parameter list and
 * hand it to SendCustomEvent, which sends it, optionally flushes, and can write it to the device
 * log. Since the revenue and latency switches are read while subscribing, they must be set before
 * Init.
 */
#include "services/analytics/EventAnalyticsComp.h"

#include <fmt/format.h>

#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/sdk/SdkProviders.h"

namespace CorvalinAnalytics {
namespace {

using Brevant::AdInfo;
using Brevant::EAdType;

/// Where one latency range ends and the next begins, in seconds.
constexpr int kLatencyBounds[] = {1, 5, 10, 15, 20, 25, 30, 40, 50, 60, 90, 120, 180};

// Whatever is neither rewarded nor a banner is reported as "interstitial".
std::string AdTypeName(EAdType type) {
    return type == EAdType::REWARDED ? "rewarded" : type == EAdType::BANNER ? "banner" : "interstitial";
}

std::string OrElse(const std::string& text, const char* fallback) { return text.empty() ? fallback : text; }

// Puts each parameter on a line of its own; std::visit is needed because a value may hold one of
// several types.
std::string Describe(const std::string& name, const EventParameters& parameters) {
    std::string text = "Event: " + name + " and params: ";
    for (const auto& [key, value] : parameters) {
        text += "\n" + key + ": " + std::visit([](const auto& held) { return fmt::to_string(held); }, value);
    }
    return text;
}

}  // namespace

// The SDK pointer has to be set before the subscriptions, for ReportAdRevenue uses it without a
// check.
void EventAnalyticsComp::Init() {
    eventAnalytics = &Sdks::GetEventAnalytics();
    Follow(AdFormat::Interstitial, EAdType::INTER);
    Follow(AdFormat::Rewarded, EAdType::REWARDED);
    Follow(AdFormat::Banner, EAdType::BANNER);
}

// Both switches are read here once, so changing them after Init neither adds nor removes a
// subscription. The format selects the callbacks, while the type is captured so that the latency
// event can name it.
void EventAnalyticsComp::Follow(AdFormat format, EAdType type) {
    AdCallbacks& callbacks = Sdks::GetAdMediation().On(format);
    if (bSendAdRevenue) callbacks.RevenuePaid.Subscribe(*this, &EventAnalyticsComp::ReportAdRevenue);
    if (!bSendLatencyEvents) return;
    callbacks.Loaded.Subscribe(
        *this, [this, type](const AdRecord& ad) { SendLatencyEvent("on_ad_loaded", ad.waterfall, type); });
    // A failed load has no ad record, so the latency comes from the waterfall that the error
    // carries.
    callbacks.LoadFailed.Subscribe(*this, [this, type](const std::string& /*adUnit*/, const AdError& error) {
        SendLatencyEvent("on_ad_load_fail", error.waterfall, type);
    });
}

bool EventAnalyticsComp::ExpectSdk() const {
    if (!eventAnalytics) Log::Error("[Corvalin] The event analytics SDK is missing!");
    return eventAnalytics != nullptr;
}

// Without the SDK the event is not sent and an error is logged, but the device log still gets the
// event if that switch is on. Flushing is left to the caller, and only level events ask for it
// here.
void EventAnalyticsComp::SendCustomEvent(const std::string& name, const EventParameters& parameters, bool flush) {
    if (ExpectSdk()) {
        eventAnalytics->ReportEvent(name, parameters);
        if (flush) eventAnalytics->FlushEventsBuffer();
    }
    if (bLogEventsOnDevice) Log::Info(Describe(name, parameters));
}

// A negative world means that there is no level to report, and the event goes out without "lvl";
// world 0 is still sent as 0. The buffer is flushed each time.
void EventAnalyticsComp::SendLevelEvent(const std::string& name, int world) {
    SendCustomEvent(name, world < 0 ? EventParameters{} : EventParameters{{"lvl", world}}, /*flush=*/true);
}

void EventAnalyticsComp::PrizeCell(EggRare rare) { SendCustomEvent("prize_cell", {{"egg_rare", EnumName(rare)}}); }

void EventAnalyticsComp::HiveCell(const std::string& state) { SendCustomEvent("hive_cell", {{"state", state}}); }

void EventAnalyticsComp::OfferAppear(const std::string& offer, int line, int pos) {
    SendCustomEvent("offer_appear", {{"offer", offer}, {"line_cell", line}, {"pos_cell", pos}});
}

void EventAnalyticsComp::RateUs(int rateResult) { SendCustomEvent("rate_us", {{"rate_result", rateResult}}); }

void EventAnalyticsComp::Tutor(const TutorEventData& data) {
    SendCustomEvent("tutor", {{"step_name", data.step_name}});
}

// Sets an attribute of the user and sends no event, so it bypasses SendCustomEvent and has to
// check for the SDK and flush by itself.
void EventAnalyticsComp::ABTestInitAttributes(const std::string& group) {
    if (!ExpectSdk()) return;
    eventAnalytics->SetUserAttribute("ab_test_group", group);
    eventAnalytics->FlushEventsBuffer();
}

void EventAnalyticsComp::VideoAdAvailable(const AdInfo& info) {
    SendCustomEvent("video_ads_available", GetAdAttributes(info));
}

void EventAnalyticsComp::VideoAdStarted(const AdInfo& info) {
    SendCustomEvent("video_ads_started", GetAdAttributes(info));
}

void EventAnalyticsComp::VideoAdWatched(const AdInfo& info) {
    SendCustomEvent("video_ads_watch", GetAdAttributes(info));
}

// Empty texts are replaced by "unknown" or "NULL", so that these parameters are never blank.
void EventAnalyticsComp::VideoAdError(const AdRecord& ad, const AdError& error, const AdInfo& info) {
    SendCustomEvent("ad_display_error", {{"network", OrElse(ad.networkName, "unknown")},
                                         {"error_message", OrElse(error.message, "NULL")},
                                         {"error_code", ToText(error.code)},
                                         {"ad_load_failure_info", OrElse(error.loadFailureInfo, "NULL")},
                                         {"placement", info.Placement}});
}

EventParameters EventAnalyticsComp::GetAdAttributes(const AdInfo& info) {
    return {{"ad_type", AdTypeName(info.AdType)},
            {"placement", info.Placement},
            {"connection", info.HasInternet ? 1 : 0},
            {"result", info.Availability}};
}

// Walks up the bounds until one exceeds the latency in whole seconds; each range includes its
// lower bound and excludes its upper one. Thus 4999 ms counts as 4 s and gives "1-5", 5000 ms
// gives "5-10", and 180000 ms passes every bound and gives ">180".
std::string EventAnalyticsComp::GetLatencyRange(std::int64_t milliseconds) {
    int lower = 0;
    for (const int upper : kLatencyBounds) {
        // A lower bound of zero occurs only in the first range, which is written "<1" and not
        // "0-1".
        if (milliseconds / 1000 < upper) return lower ? fmt::format("{}-{}", lower, upper) : fmt::format("<{}", upper);
        lower = upper;
    }
    return fmt::format(">{}", lower);
}

void EventAnalyticsComp::SendLatencyEvent(const std::string& name, const AdWaterfall& waterfall, EAdType type) {
    SendCustomEvent(name, {{"latency", GetLatencyRange(waterfall.latencyMilliseconds)},
                           {"waterfall_name", waterfall.testName},
                           {"ad_type", AdTypeName(type)}});
}

void EventAnalyticsComp::ReportAdRevenue(const AdRecord& ad) {
    // Zero or negative revenue is dropped.
    if (ad.revenue > 0) eventAnalytics->ReportAdRevenue(ad.revenue, "USD");
}

}  // namespace CorvalinAnalytics
