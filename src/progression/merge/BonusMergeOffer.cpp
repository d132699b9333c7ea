/*
 * Values a roster in Common bees, picks the prize from that sum and adds up the cost of the
 * merges.
 */
#include "progression/merge/BonusMergeOffer.h"

#include <algorithm>

#include "progression/modify/CrystalPrice.h"

namespace {

using enum BeeRareType;

/// A point is one Common bee.
BeeRareType PrizeFor(int points) {
    if (points > 162) return Mythical;
    if (points > 54) return Legendary;
    return points > 18 ? Epic : none;
}

int Count(const std::vector<BeeRareType>& bees, BeeRareType type) {
    return static_cast<int>(std::ranges::count(bees, type));
}

}  // namespace

BonusMergeOffer::BonusMergeOffer(std::span<const BeeDataPtr> roster) {
    std::vector<BeeRareType> bees;
    for (const BeeDataPtr& bee : roster) bees.push_back(bee->BeeLevel);
    count1 = Count(bees, Common);
    count2 = Count(bees, Uncommon);
    count3 = Count(bees, Rare);
    // Each rarity is worth three of the one below: 4 Common, 2 Uncommon and 1 Rare make 4 + 3 * (2
    // + 3) = 19, just enough for Epic.
    points = count1 + kBeesInAMerge * (count2 + kBeesInAMerge * count3);
    EndCraftPrize = PrizeFor(points);
    GetMergePrize(std::move(bees));
}

void BonusMergeOffer::GetMergePrize(std::vector<BeeRareType> bees) {
    // Goes upwards, because each step adds bees that the next one counts.
    for (BeeRareType type : {Common, Uncommon, Rare}) CheckType(type, bees);
}

void BonusMergeOffer::CheckType(BeeRareType type, std::vector<BeeRareType>& bees) {
    const int merges = Count(bees, type) / kBeesInAMerge;
    // 7 Common bees give 2 merges; with 2 Uncommon already there, the next step counts 4 and adds
    // 1 merge.
    bees.insert(bees.end(), merges, NextRarity(type));
    endMergeCost += static_cast<float>(merges) * CrystalPrice(type);
}
