#pragma once

#include <span>
#include <vector>

#include "world/records/BeeData.h"

/// What the bees that the next world will not keep are worth, and what it costs to turn them into one that it will.
struct BonusMergeOffer {
    explicit BonusMergeOffer(std::span<const BeeDataPtr> roster = {});

    bool HasPrize() const { return IsRarity(EndCraftPrize); }

    /// The Common, Uncommon and Rare bees.
    int count1 = 0, count2 = 0, count3 = 0;
    int points = 0;
    /// The prize for crystals. An advertisement gives one rarity more.
    BeeRareType EndCraftPrize = BeeRareType::none;
    /// What merging these bees three by three would have cost.
    float endMergeCost = 0;

private:
    void GetMergePrize(std::vector<BeeRareType> bees);
    void CheckType(BeeRareType type, std::vector<BeeRareType>& bees);
};
