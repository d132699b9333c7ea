/*
 * Turns enchantments and their levels into text and puts it on the labels. ShowEnchantments passes
 * both slots of a bee to ShowSlot, which asks EnchantmentName and EnchantmentDescription for
 * localized templates filled with the level's value. EnchantmentSummary works apart from these,
 * from the enum names alone.
 */
#include "progression/enchant/EnchantmentLabels.h"

#include <fmt/format.h>

#include "framework/core/Locale.h"
#include "platform/core/EnumNames.h"
#include "platform/core/NumberText.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "progression/modify/SingleToneBeeModify.h"
#include "world/bees/BeeStats.h"
#include "world/state/SingletoneBalanceSheet.h"

namespace {

float LevelValue(Enchantment enchantment, int level) {
    return SingleToneBeeModify::I().enchantLevelsSo.ValueOf(enchantment, level);
}

// Replaces each "$n" in a template: "+$n%" with "5" gives "+5%". The search resumes behind the
// inserted value, so inserted text is not scanned again.
std::string WithValue(std::string text, std::string_view value) {
    constexpr std::string_view kMark = "$n";
    for (std::size_t at = 0; (at = text.find(kMark, at)) != text.npos; at += value.size()) {
        text.replace(at, kMark.size(), value);
    }
    return text;
}

std::string WithLevel(const std::string& name, int level) { return fmt::format("{} LVL-{}", name, level); }

std::string WithBlanks(std::string text) {
    std::ranges::replace(text, '_', ' ');
    return text;
}

void ShowSlot(Label& name, Label& description, Enchantment enchantment, int level) {
    // An empty slot skips the text and colour lookups and has its labels hidden.
    const bool filled = enchantment != Enchantment::Empty;
    name.GetObject().SetActive(filled);
    description.GetObject().SetActive(filled);
    name.SetText(filled ? EnchantmentName(enchantment, level) : "");
    description.SetText(filled ? EnchantmentDescription(enchantment, level) : "");
    if (filled) name.SetColor(SingleToneBeeModify::I().GetEnchantmentLabelColor(enchantment));
}

}  // namespace

void EnchantmentLabels::ShowEnchantments(const BeeData& bee) const {
    ShowSlot(*selectedEnchantTextFirst, *selectedEnchantTextFirstDescr, bee.Enchantment1, bee.EchantLevel1);
    ShowSlot(*selectedEnchantTextSecond, *selectedEnchantTextSecondDescr, bee.Enchantment2, bee.EchantLevel2);
}

// Only empties the texts; whether the label objects are active stays as it was.
void EnchantmentLabels::ClearEnchantments() const {
    for (const Ref<Label>& label : {selectedEnchantTextFirst, selectedEnchantTextFirstDescr, selectedEnchantTextSecond,
                                    selectedEnchantTextSecondDescr}) {
        label->SetText("");
    }
}

Routine EnchantmentLabels::RefreshLayoutSoon() const {
    // Two frames pass before the fitter is switched off and on, which makes it measure the text
    // again.
    co_await EndOfFrame();
    co_await EndOfFrame();
    auto& fitter = selectedEnchantTextFirst->GetObject().Require<ContentSizeFitter>();
    fitter.SetEnabled(false);
    fitter.SetEnabled(true);
}

std::string EnchantmentName(Enchantment enchantment, int level) {
    // The ids are indexed by the enum's number, and `at` throws for a number beyond the table.
    const std::string name(Tolvex::Locale::GetText(BeeStats::enchantmentSids.at(static_cast<int>(enchantment))));
    if (IsSuper(enchantment)) return WithBlanks(name);
    // The value goes in first, then the level, and underscores turn to blanks last: "Luck_$n" with
    // value 5 at level 3 becomes "Luck 5 LVL-3". Super enchantments have returned above with
    // neither.
    return WithBlanks(WithLevel(WithValue(name, NumberText::General(LevelValue(enchantment, level))), level));
}

std::string EnchantmentDescription(Enchantment enchantment, int level) {
    const std::string text(Tolvex::Locale::GetText(BeeStats::enchantmentDescrSids.at(static_cast<int>(enchantment))));
    if (IsSuper(enchantment)) return text;
    const float value = LevelValue(enchantment, level);
    if (enchantment != Enchantment::Glittering) return WithValue(text, NumberText::General(value));
    // Its value is the level of the cell whose price the bee makes.
    const float honey = SingletoneBalanceSheet::I().GetHealthForCell(static_cast<int>(value));
    // Rounded to a whole number first, then printed without decimals.
    return WithValue(text, NumberText::Fixed(std::nearbyint(honey), 0));
}

std::string EnchantmentSummary(const BeeData& bee) {
    std::string text;
    if (bee.Enchantment1 != Enchantment::Empty) {
        text = EnumName(bee.Enchantment1);
        if (!IsSuper(bee.Enchantment1)) text = WithLevel(text, bee.EchantLevel1);
    }
    if (bee.Enchantment2 != Enchantment::Empty) text += "\n" + WithLevel(EnumName(bee.Enchantment2), bee.EchantLevel2);
    // Works on the finished text, so "Loot_Bonus LVL-3" ends as "LOOT BONUS LVL-3" after the
    // blanks are put in.
    for (char& letter : text) letter = static_cast<char>(std::toupper(letter));
    return WithBlanks(text);
}
