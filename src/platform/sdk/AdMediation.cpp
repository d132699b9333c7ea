#include "platform/sdk/AdMediation.h"

#include <fmt/format.h>
#include <boost/describe.hpp>

BOOST_DESCRIBE_ENUM(AdErrorCode, Unspecified, NoFill, AdLoadFailed, AdDisplayFailed, NetworkError, NetworkTimeout,
                    NoNetwork, FullscreenAdAlreadyShowing, FullscreenAdNotReady, NoActivity, DontKeepActivitiesEnabled)

std::string ToText(AdErrorCode code) {
    const char* name = boost::describe::enum_to_string(code, nullptr);
    return name ? name : std::to_string(static_cast<int>(code));
}

std::string ToText(const AdRecord& ad) {
    return fmt::format("[{} ad on unit {} from {}, {} USD]", ad.format, ad.adUnit, ad.networkName, ad.revenue);
}

std::string ToText(const AdError& error) { return fmt::format("[{}: {}]", ToText(error.code), error.message); }

void AdCallbacks::Unsubscribe(const Object& owner) {
    for (auto* event : {&Loaded, &Displayed, &RewardReceived, &Hidden, &RevenuePaid}) event->Unsubscribe(owner);
    LoadFailed.Unsubscribe(owner);
    DisplayFailed.Unsubscribe(owner);
}
