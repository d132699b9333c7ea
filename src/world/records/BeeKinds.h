#pragma once

#include <boost/describe/enum.hpp>

// Saves hold these values, so they never change.

enum class BeeRareType { Common = -1, Uncommon, Rare, Epic, Legendary, Mythical, Divine, Enchanted, none = 9999 };
BOOST_DESCRIBE_ENUM(BeeRareType, Common, Uncommon, Rare, Epic, Legendary, Mythical, Divine, Enchanted, none)

inline constexpr int kRarityCount = 8;

/// The place of a rarity in every table by rarity: Common is 0.
constexpr int RarityIndex(BeeRareType rarity) { return static_cast<int>(rarity) + 1; }
constexpr BeeRareType RarityAt(int index) { return static_cast<BeeRareType>(index - 1); }
/// True from Common to Enchanted.
constexpr bool IsRarity(BeeRareType rarity) {
    return rarity >= BeeRareType::Common && rarity <= BeeRareType::Enchanted;
}

enum class Enchantment {
    Empty,
    Agility,
    Harvests,
    Capacity,
    Loot_Bonus,
    Conversion_Nectar,
    Team_Agility,
    Glittering,
    Command_Conversion,
    Super_Fast,
    Super_Workaholik,
    Super_Businessman,
};
BOOST_DESCRIBE_ENUM(Enchantment, Empty, Agility, Harvests, Capacity, Loot_Bonus, Conversion_Nectar, Team_Agility,
                    Glittering, Command_Conversion, Super_Fast, Super_Workaholik, Super_Businessman)

inline constexpr int kEnchantmentCount = 12;
/// Ordinary enchantments have the levels 1 to 5; the Super ones stand above them all.
inline constexpr int kTopEnchantmentLevel = 5;
inline constexpr int kSuperEnchantmentLevel = 6;

constexpr bool IsSuper(Enchantment enchantment) { return enchantment >= Enchantment::Super_Fast; }

/// The family of an enchantment, which picks its aura, icons and label colour.
enum class EnchantmentType { None, Magenta, Cyan, Orange };
BOOST_DESCRIBE_ENUM(EnchantmentType, None, Magenta, Cyan, Orange)
