#pragma once

#include <array>

#include "world/records/BeeKinds.h"

inline constexpr int kBeesInAMerge = 3;

/// The crystals that it costs to merge, upgrade or enchant bees of that rarity; 0 for what is no rarity. The top step
/// is for enchanting alone, since Enchanted bees cannot be raised.
constexpr float CrystalPrice(BeeRareType rarity) {
    constexpr std::array<float, kRarityCount> kLadder = {2000, 4000, 6000, 18000, 54000, 162000, 486000, 606000};
    return IsRarity(rarity) ? kLadder[RarityIndex(rarity)] : 0;
}

/// Takes nothing, and answers false, from a player who holds less.
bool TryPayCrystals(float price);

constexpr bool HasNextRarity(BeeRareType rarity) { return rarity < BeeRareType::Enchanted; }

/// One rarity better, at most Enchanted.
constexpr BeeRareType NextRarity(BeeRareType rarity) {
    return HasNextRarity(rarity) ? RarityAt(RarityIndex(rarity) + 1) : BeeRareType::Enchanted;
}
