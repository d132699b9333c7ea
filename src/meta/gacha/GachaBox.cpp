/*
 * Draws entries by weight with the help of running totals. `InitBoxWithData` replaces each weight
 * by the sum so far, and `GenerateReward` rolls a ticket below the total and takes the first entry
 * whose sum exceeds it. `OpenBox` repeats that draw, so one entry can come up several times.
 */
#include "meta/gacha/GachaBox.h"

#include <climits>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Tolvex {
namespace {

/// From `min` to `max`, both included; `min` when the range is empty.
std::int64_t Roll(std::int64_t min, std::int64_t max) {
    return max <= min ? min : min + static_cast<std::int64_t>(Random::Source().Bits() % (max - min + 1));
}

}  // namespace

void GachaBox::InitBoxWithData(const BoxData& data) {
    UID = data.BoxUID;
    TotalWeight = 0;
    InnerRewardList.clear();
    for (const GachaItem& entry : data.RewardsList) {
        // Clamped to the range of an int, weights leave the 64-bit total room for billions of
        // entries.
        TotalWeight += std::clamp<std::int64_t>(entry.Weight, INT_MIN, INT_MAX);
        InnerRewardList.push_back({entry.Item, TotalWeight});
    }
}

std::optional<Item> GachaBox::GenerateReward() const {
    if (InnerRewardList.empty()) {
        Log::Error("Rewards are null!");
        return std::nullopt;
    }
    // Weights 5, 0 and 3 give the totals 5, 5 and 8: tickets 0 to 4 take the first entry, 5 to 7
    // the third, and none the second.
    const std::int64_t ticket = Roll(0, TotalWeight - 1);
    for (const auto& [item, runningTotal] : InnerRewardList) {
        if (runningTotal > ticket)
            return Item{item.Type, item.UID, static_cast<int>(Roll(item.Amount, item.MaxAmount))};
    }
    Log::Error("Couldn't generate reward by weight!");
    // Reached when no total exceeds the ticket, as when all weights are 0. The entry is then
    // picked without regard to weight.
    return InnerRewardList[Roll(0, std::ssize(InnerRewardList) - 1)].Item;
}

ItemList GachaBox::OpenBox(int count) const {
    ItemList rewards;
    for (int i = 0; i < count; ++i) {
        if (std::optional<Item> reward = GenerateReward()) rewards.push_back(std::move(*reward));
    }
    return rewards;
}

std::optional<ItemList> GachaBox::GetPossibleRewards() const {
    if (InnerRewardList.empty()) return std::nullopt;
    ItemList rewards;
    for (const GachaItem& entry : InnerRewardList) {
        if (Item* known = ExtensionMethods::GetFirstWithTypeUID(rewards, &entry.Item)) {
            // Entries of 1 to 3 and 2 to 5 for the same item become 1 to 5.
            known->Amount = std::min(known->Amount, entry.Item.Amount);
            known->MaxAmount = std::max(known->MaxAmount, entry.Item.MaxAmount);
        } else {
            rewards.push_back(entry.Item);
        }
    }
    return rewards;
}

}  // namespace Tolvex
