/*
 * Turns analytics calls into journal entries on the device and gives its answers through the queue
 * of LocalProvider, on a later frame. The state set beforehand decides the outcome: the key
 * settles how attribution starts, and app events pass only while the app is open and collecting.
 */
#include "platform/sdk/LocalAnalytics.h"

#include <fmt/format.h>

#include "platform/core/Log.h"

void LocalEventAnalytics::ReportEvent(std::string_view name, const EventParameters& parameters) {
    journal.Append(name, parameters);
}

void LocalEventAnalytics::ReportAdRevenue(double revenue, std::string_view currency) {
    journal.Append("ad_revenue", {{"revenue", revenue}, {"currency", std::string(currency)}});
}

void LocalEventAnalytics::SetUserAttribute(std::string_view name, std::string_view value) {
    journal.Append("user_attribute", {{std::string(name), std::string(value)}});
}

void LocalAttribution::Start() {
    Later([this] {
        // The key is looked at when the answer is given, so an Initialize between Start and that
        // frame still counts.
        if (!hasKey) return ConversionDataFail.Raise("No developer key");
        ConversionDataSuccess.Raise(R"({"status":"Organic"})");
    });
}

void LocalAttribution::SendEvent(std::string_view name, const EventParameters& parameters) {
    journal.Append(name, parameters);
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue) {
    EventParameters parameters = {{"monetization_network", revenue.monetizationNetwork},
                                  {"mediation_network", revenue.mediationNetwork},
                                  {"revenue", revenue.revenue},
                                  {"currency", revenue.currency}};
    // The additional parameters follow the four fixed ones; one with the same name is added beside
    // them here and replaces nothing.
    parameters.insert(parameters.end(), revenue.additionalParameters.begin(), revenue.additionalParameters.end());
    journal.Append("ad_revenue", parameters);
    if (adRevenueDebug) Log::Info(fmt::format("Attribution: ad revenue of {} {}", revenue.revenue, revenue.currency));
}

void LocalAttribution::WriteLog(std::string_view source, std::string_view text) {
    if (debug) Log::Info(fmt::format("Attribution: {}: {}", source, text));
}

void LocalAppAnalytics::CheckAndFixDependencies(Callback<Dependencies> onChecked) {
    // Reads the value when the answer is given, so a SetDependencies made in the meantime decides
    // the result.
    Later([this, onChecked] { onChecked(dependencies); });
}

void LocalAppAnalytics::LogEvent(std::string_view name, const EventParameters& parameters) {
    if (open && collecting) journal.Append(name, parameters);
}
