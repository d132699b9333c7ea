#pragma once

#include <string>

#include "platform/core/Color.h"

namespace Brevant {

/// What the ad-mediation SDK is set up with. Designers fill it in; no code writes it.
struct AdCustomSettings {
    bool bUseRewardeds = false;
    bool bUseInters = false;
    bool bUseBanners = false;
    bool bShowMediationDebugger = false;
    std::string SDKKey;
    std::string BannerID;
    std::string InterstitialID;
    std::string RewardedID;
    std::string BannerID_IOS;
    std::string InterstitialID_IOS;
    std::string RewardedID_IOS;
    Color BannerBackground;
};

}  // namespace Brevant
