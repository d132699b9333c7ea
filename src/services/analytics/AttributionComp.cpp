/*
 * Links the attribution SDK with the ad side: paid revenue goes in, and the campaign source from
 * the conversion data comes out to the ad manager. `Init` attaches the handlers, starts the SDK
 * and then listens for payments. The remaining methods send one named event each.
 */
#include "services/analytics/AttributionComp.h"

#include "platform/sdk/Analytics.h"
#include "platform/sdk/SdkProviders.h"
#include "platform/storage/Json.h"
#include "services/ads/AdsManager.h"

namespace CorvalinAnalytics {
namespace {

Attribution& Sdk() { return Sdks::GetAttribution(); }

// The handler keeps only a view of the source name, so the text must outlive the subscription. The
// string literals passed here do.
auto LogAs(std::string_view source) {
    return [source](const std::string& data) { Sdk().WriteLog(source, data); };
}

}  // namespace

void AttributionComp::Init() {
    if (bIsDebug) Sdk().SetDebug(true);
    // The handlers are attached before `Initialize` and `Start`, so that an answer arriving early
    // still finds them.
    Sdk().ConversionDataSuccess.Subscribe(*this, &AttributionComp::OnConversionDataSuccess);
    Sdk().ConversionDataFail.Subscribe(*this, LogAs("onConversionDataFail"));
    Sdk().AppOpenAttribution.Subscribe(*this, LogAs("onAppOpenAttribution"));
    Sdk().AppOpenAttributionFailure.Subscribe(*this, LogAs("onAppOpenAttributionFailure"));
    Sdk().Initialize(AttributionDevKey);
    Sdk().Start();
    Sdk().StartAdRevenue(bIsDebug);
    for (const AdFormat format : kAdFormats) {
        Sdks::GetAdMediation().On(format).RevenuePaid.Subscribe(*this, &AttributionComp::SetAdRevenue);
    }
}

// Passes on each payment whatever its amount, whereas `AdRevenueComp` leaves out zero and negative
// ones.
void AttributionComp::SetAdRevenue(const AdRecord& ad) {
    Sdk().LogAdRevenue({.monetizationNetwork = ad.networkName,
                        .mediationNetwork = std::string(Sdks::GetAdMediation().Name()),
                        .revenue = ad.revenue,
                        .currency = "USD",
                        .additionalParameters = {{"custom_AdUnitIdentifier", ad.adUnit}}});
}

void AttributionComp::OnConversionDataSuccess(const std::string& data) {
    Sdk().WriteLog("onConversionDataSuccess", data);
    const std::optional<Json> map = Json::TryParse(data);
    // Data that is not a JSON object is logged above but adds no targeting keyword.
    if (!map || !map->IsObject()) return;
    const Json* source = map->Find("media_source");
    // A missing or non-string source counts as "Organic": {"media_source": 5} gives "Organic",
    // {"media_source": "abc"} gives "abc".
    Brevant::AdsManager::AddMediaSource(source && source->IsString() ? source->AsString() : "Organic");
}

void AttributionComp::OnRewardedShown(const std::string& placement) {
    Sdk().SendEvent("RV_finish", {{"Placement", placement}});
}

void AttributionComp::OnInterShown() { Sdk().SendEvent("IT_finish"); }

void AttributionComp::GameStart() { Sdk().SendEvent("CombatStart"); }

// Numbers travel as text, so place 3 with 7 kills is sent as "3" and "7".
void AttributionComp::GameEnd(int place, int kills) {
    Sdk().SendEvent("CombatEnd", {{"Place", std::to_string(place)}, {"Kills", std::to_string(kills)}});
}

}  // namespace CorvalinAnalytics
