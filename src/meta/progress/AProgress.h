#pragma once

#include "meta/progress/ProgressConfigSO.h"
#include "platform/core/Event.h"

namespace Tolvex {

/// Turns a growing amount into a level, with a reward for each level. Give it its `Config`, then `Init`, then
/// perhaps `Load`. It is saved only by `Save`.
class AProgress {
public:
    using Level = ProgressLevel;
    /// The interval, the amount, the level, the levels gained, and their rewards (none when no level was gained).
    using OnProgressChange = Event<const Item&, int, int, int, const std::optional<ItemList>&>;

    /// Leaves `ClaimedReward` as it is.
    void Init(int amount);
    /// Answers the levels gained. That may be negative, but the level itself never goes down.
    int ReportProgress(int deltaProgress);
    void SetLevel(int newLevel);

    void ClaimReward(int rewardIndex) { ClaimedReward = std::max(ClaimedReward, rewardIndex); }
    const Item* GetReward(int level) const { return Config.GetReward(level); }
    /// Those after the last claimed level, up to and including the current one; none when there is no such level.
    std::optional<ItemList> GetUnclaimedRewards() const;

    void Save() const;
    void Load();

    OnProgressChange EventOnProgressChange;
    /// `Amount` is the threshold of the current level, `MaxAmount` that of the next.
    Item CurrentInterval;
    int CurrentAmount = 0;
    /// -1 below the first threshold.
    int CurrentLevel = 0;
    /// The last level whose reward was claimed; -1 before the first.
    int ClaimedReward = -1;
    ProgressConfigSO Config;
    std::string KeyProgress;
    std::string KeyLevel;
    std::string KeyClaimedRewardIndex;

private:
    /// False, and no change, when the level has no interval.
    bool TakeIntervalOfLevel();
    ItemList RewardsAfter(int level, int upTo) const;
    bool CheckKeys() const;
};

}  // namespace Tolvex
