#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "world/records/BeeData.h"

class Label;

/// The names and descriptions of a bee's two enchantments, as the enchant screen and its result window show them.
struct EnchantmentLabels {
    /// Hides the labels of an empty slot.
    void ShowEnchantments(const BeeData& bee) const;
    void ClearEnchantments() const;
    /// Has the first name laid out anew, once the panel round it has settled.
    Routine RefreshLayoutSoon() const;

    /// The first carries a `ContentSizeFitter`.
    Ref<Label> selectedEnchantTextFirst, selectedEnchantTextFirstDescr;
    Ref<Label> selectedEnchantTextSecond, selectedEnchantTextSecondDescr;
};

/// In the player's language; an ordinary enchantment also names its level.
std::string EnchantmentName(Enchantment enchantment, int level);
std::string EnchantmentDescription(Enchantment enchantment, int level);
/// Untranslated, a line for each enchantment: "LOOT BONUS LVL-3".
std::string EnchantmentSummary(const BeeData& bee);
