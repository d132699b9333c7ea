#pragma once

#include "services/ads/PlacementType.h"

class SingletoneBalanceSheet;
struct GameplayStats;

/// One of the four stats that the shop raises: where its level is kept, and what that level costs and gives.
struct Upgrade {
    using Getter = float (SingletoneBalanceSheet::*)(int level);

    int& Level() const;
    /// The honey for the next level.
    float Price() const;
    float Multiplier() const;
    bool Affordable() const;

    int GameplayStats::*level;
    Getter price;
    Getter multiplier;
    PlacementType placement;
};

namespace Upgrades {
extern const Upgrade kPlayerSpeed, kHoneyConversion, kWorkerSpeed, kWorkerCapacity;
}  // namespace Upgrades
