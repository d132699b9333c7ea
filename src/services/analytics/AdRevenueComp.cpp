/*
 * Copies paid ad revenue from the mediation SDK into app analytics. At start it requests a
 * dependency check, and the answer decides whether anything else happens. From then on each
 * payment goes straight from the mediation event to `LogAdPurchase`.
 */
#include "services/analytics/AdRevenueComp.h"

#include <fmt/format.h>

#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/SdkProviders.h"

// Lets `EnumName` put the status into the error text as a word, such as "Missing".
BOOST_DESCRIBE_ENUM(AppAnalytics::Dependencies, Available, Disabled, Missing, Outdated)

void AdRevenueComp::OnStart() {
    Sdks::GetAppAnalytics().CheckAndFixDependencies({*this, &AdRevenueComp::OnDependenciesChecked});
}

void AdRevenueComp::OnDependenciesChecked(AppAnalytics::Dependencies status) {
    // Any other status ends here, before the subscriptions, so no revenue is logged in that case.
    if (status != AppAnalytics::Dependencies::Available) {
        return Log::Error(fmt::format("App analytics cannot resolve its dependencies: {}", EnumName(status)));
    }
    Sdks::GetAppAnalytics().OpenDefaultApp();
    Log::Info("Analytics exist");
    Sdks::GetAppAnalytics().SetCollectionEnabled(true);
    for (const AdFormat format : kAdFormats) {
        Sdks::GetAdMediation().On(format).RevenuePaid.Subscribe(*this, &AdRevenueComp::LogAdPurchase);
    }
}

void AdRevenueComp::LogAdPurchase(const AdRecord& ad) {
    // Zero and negative amounts are left out: a record of 0.002 is logged, one of 0 is not.
    if (ad.revenue <= 0) return;
    Sdks::GetAppAnalytics().LogEvent("ad_impression", {{"ad_platform", std::string(Sdks::GetAdMediation().Name())},
                                                       {"ad_source", ad.networkName},
                                                       {"ad_unit_name", ad.adUnit},
                                                       {"ad_format", ad.format},
                                                       {"value", ad.revenue},
                                                       {"currency", "USD"}});
    Log::Info(fmt::format("Revenue logged {0}", ToText(ad)));
}
