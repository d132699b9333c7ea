#pragma once

#include <optional>
#include <utility>

#include "framework/core/Item.h"

namespace Tolvex {

struct ProgressLevel {
    /// The amount at which the level is reached.
    int Required = 0;
    std::optional<Item> Reward;
};
BOOST_DESCRIBE_STRUCT(ProgressLevel, (), (Required, Reward))

/// The thresholds and rewards of an `AProgress`, read with `LoadConfig`.
struct ProgressConfigSO {
    /// Stands for the threshold after the last level.
    static constexpr int kNoNextLevel = 999999999;

    /// The index of the level that the amount has reached; -1 below the first.
    int GetLevel(int currentProgress, int& currentRequired, int& nextRequired) const;
    /// The thresholds of that level and of the next; none for the last level and for what is no level.
    std::optional<std::pair<int, int>> GetExpValesForLevel(int level) const;
    const Item* GetReward(int levelIndex) const;

    /// The save keys begin with it. Without one the progress cannot be saved.
    std::string Key;
    /// Its type and identifier name what is counted.
    Item ProgressItem;
    /// In ascending order.
    std::vector<ProgressLevel> Levels;
};
BOOST_DESCRIBE_STRUCT(ProgressConfigSO, (), (Key, ProgressItem, Levels))

}  // namespace Tolvex
