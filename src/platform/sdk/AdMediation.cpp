/*
 * Turns advertisement records, errors and error codes into short texts, such as those for the log.
 */
#include "platform/sdk/AdMediation.h"

#include <fmt/format.h>

#include "platform/core/EnumNames.h"

// A code added to the enum must be listed here as well, or ToText finds no name for it.
BOOST_DESCRIBE_ENUM(AdErrorCode, Unspecified, NoFill, AdLoadFailed, AdDisplayFailed, NetworkError, NetworkTimeout,
                    NoNetwork, FullscreenAdAlreadyShowing, FullscreenAdNotReady, NoActivity, DontKeepActivitiesEnabled)

std::string ToText(AdErrorCode code) { return EnumName(code); }

std::string ToText(const AdRecord& ad) {
    return fmt::format("[{} ad on unit {} from {}, {} USD]", ad.format, ad.adUnit, ad.networkName, ad.revenue);
}

std::string ToText(const AdError& error) { return fmt::format("[{}: {}]", ToText(error.code), error.message); }
