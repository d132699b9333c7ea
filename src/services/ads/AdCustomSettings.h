#pragma once

#include <string>

#include <boost/describe/class.hpp>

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
BOOST_DESCRIBE_STRUCT(AdCustomSettings, (),
                      (bUseRewardeds, bUseInters, bUseBanners, bShowMediationDebugger, SDKKey, BannerID, InterstitialID,
                       RewardedID, BannerID_IOS, InterstitialID_IOS, RewardedID_IOS, BannerBackground))

}  // namespace Brevant
