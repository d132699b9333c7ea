/*
 * Loads the settings into an engine system when that is created, and hands out a reference to its
 * copy, valid as long as the system lives.
 */
#include "framework/core/FrameworkConfig.h"

#include "platform/assets/Config.h"
#include "platform/scene/Engine.h"

namespace Tolvex {

BOOST_DESCRIBE_STRUCT(FrameworkConfig, (),
                      (ScrambleSuffix, StorePageUrl, TermsAndPrivacyUrl, SocialPageUrl, InternetCheckUrl))

namespace {

struct LoadedConfig final : System {
    FrameworkConfig config = LoadConfig<FrameworkConfig>("config/framework.json");
};

}  // namespace

const FrameworkConfig& FrameworkConfig::Get() { return Engine::Get<LoadedConfig>().config; }

}  // namespace Tolvex
