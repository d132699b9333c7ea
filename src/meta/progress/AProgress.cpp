/*
 * Tracks an amount, the level it has reached and the last reward claimed, with the thresholds and
 * rewards taken from `Config`. `Init` sets the interval item and the save keys, so it has to come
 * before `Load` and `Save`. `ReportProgress` then moves the amount, collects the rewards of the
 * levels gained and tells the listeners.
 */
#include "meta/progress/AProgress.h"

#include <fmt/format.h>

#include "framework/core/Persistence.h"
#include "framework/core/Saturate.h"
#include "platform/core/Log.h"

namespace Tolvex {

void AProgress::Init(int amount) {
    int currentRequired = 0, nextRequired = 0;
    CurrentAmount = amount;
    CurrentLevel = Config.GetLevel(amount, currentRequired, nextRequired);
    // The configured item supplies the identity of the interval, and the next call writes the
    // thresholds over its amounts. For a level without an interval the configured amounts stay.
    CurrentInterval = Config.ProgressItem;
    TakeIntervalOfLevel();

    if (Config.Key.empty()) return;
    // A key of "XP" gives "XP_Progress", "XP_Level" and "XP_RwdIndex". Changing a suffix would cut
    // players off from their saved values.
    KeyProgress = Config.Key + "_Progress";
    KeyLevel = Config.Key + "_Level";
    KeyClaimedRewardIndex = Config.Key + "_RwdIndex";
}

int AProgress::ReportProgress(int deltaProgress) {
    int currentRequired = 0, nextRequired = 0;
    CurrentAmount = Saturate::Add(CurrentAmount, deltaProgress);
    const int level = Config.GetLevel(CurrentAmount, currentRequired, nextRequired);
    const int deltaLevel = Saturate::Subtract(level, CurrentLevel);

    std::optional<ItemList> rewards;
    // A falling amount leaves level and interval alone. With thresholds 0, 100 and 250, going from
    // 110 to 80 answers -1 but stays at level 1, so climbing back to 110 gives no second reward.
    if (deltaLevel > 0) {
        CurrentInterval.Amount = currentRequired;
        CurrentInterval.MaxAmount = nextRequired;
        // This needs the old level, so it must come before the assignment below.
        rewards = RewardsAfter(CurrentLevel, level);
        CurrentLevel = level;
    }
    EventOnProgressChange.Raise(CurrentInterval, CurrentAmount, CurrentLevel, deltaLevel, rewards);
    return deltaLevel;
}

void AProgress::SetLevel(int newLevel) {
    CurrentLevel = newLevel;
    if (!TakeIntervalOfLevel()) Log::Error("Something went wrong here!");
}

std::optional<ItemList> AProgress::GetUnclaimedRewards() const {
    if (ClaimedReward >= CurrentLevel) return std::nullopt;
    // With level 1 claimed and level 3 reached, these are the rewards of 2 and 3. The list is
    // present but empty if those levels have no reward.
    return RewardsAfter(ClaimedReward, CurrentLevel);
}

void AProgress::Save() const {
    if (!CheckKeys()) return;
    Persistence::SaveEncrypted(KeyProgress, CurrentAmount);
    Persistence::SaveEncrypted(KeyLevel, CurrentLevel);
    Persistence::SaveEncrypted(KeyClaimedRewardIndex, ClaimedReward);
}

void AProgress::Load() {
    if (!CheckKeys()) return;
    CurrentAmount = Persistence::GetEncrypted(KeyProgress, 0);
    // The level is read back and not worked out from the amount, so new thresholds count only from
    // the next `ReportProgress`.
    CurrentLevel = Persistence::GetEncrypted(KeyLevel, 0);
    ClaimedReward = Persistence::GetEncrypted(KeyClaimedRewardIndex, -1);
    if (TakeIntervalOfLevel()) return;
    Log::Error(
        fmt::format("Unable to initialize AProgress from save data!  Amount: {0}  Level: {1}  ClaimedReward: {2}",
                    CurrentAmount, CurrentLevel, ClaimedReward));
}

bool AProgress::TakeIntervalOfLevel() {
    const auto thresholds = Config.GetExpValesForLevel(CurrentLevel);
    if (thresholds) std::tie(CurrentInterval.Amount, CurrentInterval.MaxAmount) = *thresholds;
    return thresholds.has_value();
}

ItemList AProgress::RewardsAfter(int level, int upTo) const {
    ItemList rewards;
    // Walking the configured levels keeps the index in range, even when `level` is -1 or `upTo` is
    // past the end.
    for (int index = 0; index < std::ssize(Config.Levels); ++index) {
        const Item* reward = GetReward(index);
        if (reward && index > level && index <= upTo) rewards.push_back(*reward);
    }
    return rewards;
}

bool AProgress::CheckKeys() const {
    const bool usable = !KeyProgress.empty() && !KeyLevel.empty();
    if (!usable) Log::Error("Empty save keys! Check progress config!");
    return usable;
}

}  // namespace Tolvex
