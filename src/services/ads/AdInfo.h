#pragma once

#include <string>

namespace Brevant {

enum class EAdType { REWARDED, INTER, BANNER };

/// One stage in the life of one advertisement.
struct AdInfo {
    std::string Placement;
    EAdType AdType = EAdType::REWARDED;
    bool HasInternet = true;
    /// "available", "waited", "watched", "canceled" or "not_available".
    std::string Availability = "available";
};

}  // namespace Brevant
