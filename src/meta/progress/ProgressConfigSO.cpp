/*
 * Answers which level an amount reaches, and the thresholds and reward of a level. `Levels` must
 * be in ascending order of `Required`, because the search stops at the first threshold above the
 * amount.
 */
#include "meta/progress/ProgressConfigSO.h"

#include "meta/Lookup.h"

namespace Tolvex {

int ProgressConfigSO::GetLevel(int currentProgress, int& currentRequired, int& nextRequired) const {
    // With thresholds 0, 100 and 250, an amount of 120 stops at 250 and gives level 1, from 100 to
    // 250. Exactly 100 is level 1 already. An empty list gives -1.
    const auto next = std::ranges::find_if(Levels, [&](auto& level) { return level.Required > currentProgress; });
    currentRequired = next == Levels.begin() ? 0 : std::prev(next)->Required;
    nextRequired = next == Levels.end() ? kNoNextLevel : next->Required;
    return static_cast<int>(next - Levels.begin()) - 1;
}

std::optional<std::pair<int, int>> ProgressConfigSO::GetExpValesForLevel(int level) const {
    // The last level has no upper threshold and so no interval. `std::ssize` is signed, so an
    // empty list gives -1 here and does not wrap round.
    if (level < 0 || level >= std::ssize(Levels) - 1) return std::nullopt;
    return std::pair(Levels[level].Required, Levels[level + 1].Required);
}

const Item* ProgressConfigSO::GetReward(int levelIndex) const {
    const ProgressLevel* level = FindByIndex(Levels, levelIndex);
    return level && level->Reward ? &*level->Reward : nullptr;
}

}  // namespace Tolvex
