#pragma once

#include <optional>
#include <utility>

#include "framework/core/Item.h"
#include "meta/trophies/QuadraticFunction.h"
#include "platform/core/Math.h"

namespace Tolvex {

/// The curve and rewards of a `TrophyRoad`, read with `LoadConfig`.
struct TrophyRoadConfig {
    /// The trophies needed for that level and for the next.
    std::pair<int, int> GetLevelBounds(int level) const;
    /// The progress of a player who has just reached that level.
    glm::ivec3 GetLevelBoundsVec3(int level) const;
    const Item* GetRewardForLevel(int levelIndex) const;

    std::string SaveKey;
    /// By level.
    std::vector<std::optional<Item>> Rewards;
    /// From a level to the trophies that it needs.
    QuadraticFunction Requirements;
};
BOOST_DESCRIBE_STRUCT(TrophyRoadConfig, (), (SaveKey, Rewards, Requirements))

}  // namespace Tolvex
