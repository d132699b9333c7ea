/*
 * Turns an enchantment and its level into a number by searching the listed pairs from the front.
 */
#include "progression/modify/BeeEnchantLevelsSO.h"

#include <algorithm>

const EnchantPair* BeeEnchantLevelsSO::Find(Enchantment enchantment) const {
    const auto found = std::ranges::find(EnchantPairs, enchantment, &EnchantPair::Enchantment);
    return found == EnchantPairs.end() ? nullptr : &*found;
}

float BeeEnchantLevelsSO::ValueOf(Enchantment enchantment, int level) const {
    const EnchantPair* pair = Find(enchantment);
    // The list must be complete even for a low level: with only four values, level 2 gives 1 as
    // well.
    if (!pair || level < 1 || std::ssize(pair->LevelValues) < std::max(level, kTopEnchantmentLevel)) return 1;
    return pair->LevelValues[level - 1];
}
