#pragma once

#include <string>

namespace Tolvex {

/// The settings in config/framework.json.
struct FrameworkConfig {
    /// Read once for each engine.
    static const FrameworkConfig& Get();

    /// The fixed end of the scrambling key. Changing it makes every stored encrypted value unreadable.
    std::string ScrambleSuffix;
    /// Followed by the app's identifier.
    std::string StorePageUrl;
    std::string TermsAndPrivacyUrl;
    std::string SocialPageUrl;
    /// Any public page; an answer from it means that the internet is there.
    std::string InternetCheckUrl;
};

}  // namespace Tolvex
