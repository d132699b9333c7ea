#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "world/records/BeeKinds.h"

struct EnchantPair {
    ::Enchantment Enchantment = ::Enchantment::Empty;
    /// From level 1: per cent, but flowers for Capacity and a cell level for Glittering.
    std::vector<float> LevelValues;
    /// A designer's note.
    std::string String;
};
BOOST_DESCRIBE_STRUCT(EnchantPair, (), (Enchantment, LevelValues, String))

/// How strong the ordinary enchantments are at each level.
struct BeeEnchantLevelsSO {
    /// The first pair for that enchantment; null when there is none.
    const EnchantPair* Find(Enchantment enchantment) const;
    /// 1 when the enchantment has no pair, fewer than five values, or none for that level.
    float ValueOf(Enchantment enchantment, int level) const;

    std::vector<EnchantPair> EnchantPairs;
};
BOOST_DESCRIBE_STRUCT(BeeEnchantLevelsSO, (), (EnchantPairs))
