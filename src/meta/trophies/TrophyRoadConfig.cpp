/*
 * Evaluates the curve at a level and at the one after it, and looks up rewards by level.
 */
#include "meta/trophies/TrophyRoadConfig.h"

#include "framework/core/Saturate.h"
#include "meta/Lookup.h"

namespace Tolvex {

std::pair<int, int> TrophyRoadConfig::GetLevelBounds(int level) const {
    const auto required = [this](int at) { return Saturate::Round(Requirements.Value(static_cast<float>(at))); };
    // With A = 10 and B = C = 0, level 2 gives 40 and 90. The saturating add keeps the highest int
    // from overflowing.
    return {required(level), required(Saturate::Add(level, 1))};
}

glm::ivec3 TrophyRoadConfig::GetLevelBoundsVec3(int level) const {
    const auto [lower, upper] = GetLevelBounds(level);
    return {lower, lower, upper};
}

const Item* TrophyRoadConfig::GetRewardForLevel(int levelIndex) const {
    const std::optional<Item>* reward = FindByIndex(Rewards, levelIndex);
    return reward && *reward ? &**reward : nullptr;
}

}  // namespace Tolvex
