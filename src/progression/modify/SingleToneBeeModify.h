#pragma once

#include <span>

#include "framework/core/AManager.h"
#include "progression/modify/BeeEnchantLevelsSO.h"
#include "progression/modify/EnchantmentIconsInfo.h"
#include "world/records/BeeData.h"

/// The rules by which owned bees change: merging, upgrading, enchanting and its undo. It keeps no state of its own,
/// and lives with the level scene.
class SingleToneBeeModify final : public Tolvex::AManager<SingleToneBeeModify> {
public:
    // These replace their bees by one of the rarity after the first one's, and save. For an Enchanted bee they change
    // nothing and answer null.
    BeeDataPtr CraftBee(BeeDataPtr bee1, BeeDataPtr bee2, BeeDataPtr bee3);
    /// The new bee inherits no enchantment.
    BeeDataPtr CraftBee(BeeDataPtr bee1, BeeDataPtr bee2);
    BeeDataPtr UpgradeBee(BeeDataPtr bee1);

    /// Rolls new enchantments in place of the old ones and answers the bee's new record; null for a record that no bee
    /// of the scene holds.
    BeeDataPtr EnchantBee(BeeDataPtr beeData);
    /// The same with one given enchantment.
    BeeDataPtr EnchantBeeDebug(BeeDataPtr beeData, Enchantment enchantment, int level);
    /// Answers the bee's earlier record; null when there is nothing to undo.
    BeeDataPtr DeEnchantBee(std::string dataId);

    /// Rolls slot 1 or 2 and applies its effect.
    BeeData& ModifyParameter(BeeData& beeData, int enchantmentNum) const;
    /// Applies an enchantment's effect on top of the modifiers that the record has.
    BeeData& AcceptModifier(BeeData& beeData, Enchantment pickedEnchantment, int enchantLevel) const;
    /// A fresh record of the same bee, whose modifiers follow from its enchantments.
    BeeDataPtr AcceptNewModifiers(const BeeData& oldBee) const;

    /// Throws for a value that is no enchantment.
    static EnchantmentType GetTypeByEnchantment(Enchantment enchantment);
    static Enchantment GetTargetEnchantment(const BeeData& beeData) { return beeData.DominantEnchantment(); }
    Color GetEnchantmentLabelColor(Enchantment enchantment) const;
    const Sprite* GetEnchantmentBeeIconSprite(const BeeData& beeData) const;
    const Sprite* GetEnchantmentWindowSprite(const BeeData& beeData) const;

    // Set by the scene.
    BeeEnchantLevelsSO enchantLevelsSo;
    EnchantmentIconsInfo iconsInfoSo;

private:
    enum class Inheritance { None, Enchantments };

    BeeDataPtr Raise(std::span<const BeeDataPtr> sources, Inheritance inheritance);
    void AcceptBothSlots(BeeData& bee) const;
};
