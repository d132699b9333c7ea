/*
 * Lets one put a chosen enchantment at a chosen level on the bee to change. SetUpDebugPanel wires
 * two dropdowns and a button; choosing an enchantment refills the level dropdown, and the button
 * applies the remembered pair and presents the outcome.
 */
#include <fmt/format.h>

#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "progression/enchant/EnchantMainPanel.h"
#include "progression/modify/SingleToneBeeModify.h"

void EnchantMainPanel::SetUpDebugPanel() {
    std::vector<std::string> names;
    // Starts at 1, so option 0 is enum value 1; ChooseDebugEnchantment adds the 1 back.
    for (int value = 1; value < kEnchantmentCount; ++value) names.push_back(EnumName(static_cast<Enchantment>(value)));
    enchantmentDebugDropdown->SetOptions(std::move(names));
    enchantmentDebugDropdown->OnValueChanged.Subscribe(*this, &EnchantMainPanel::ChooseDebugEnchantment);
    enchantmentLevelDebugDropdown->SetInteractable(false);
    enchantmentLevelDebugDropdown->OnValueChanged.Subscribe(*this, &EnchantMainPanel::ChooseDebugLevel);
    enchantDebugButton->OnClick.Subscribe(*this, &EnchantMainPanel::DebugEnchant);
}

void EnchantMainPanel::ChooseDebugEnchantment(int index) {
    debugEnchantment = static_cast<Enchantment>(index + 1);
    // An index kept from the previous enchantment might not exist in the new list.
    debugEnchantmentLevel = 0;
    Log::Info(fmt::format("<color=yellow>enchantment: {}</color>", EnumName(debugEnchantment)));

    std::vector<std::string> values;
    const EnchantPair* pair = SingleToneBeeModify::I().enchantLevelsSo.Find(debugEnchantment);
    // Without level values the list stays empty, which disables the level dropdown.
    if (pair && !IsSuper(debugEnchantment)) {
        for (float value : pair->LevelValues) values.push_back(NumberText::General(value));
    }
    // Has to come before the next line, which moves `values` away.
    enchantmentLevelDebugDropdown->SetInteractable(!values.empty());
    enchantmentLevelDebugDropdown->SetOptions(std::move(values));
}

void EnchantMainPanel::ChooseDebugLevel(int index) {
    debugEnchantmentLevel = index;
    // Options count from 0 and levels from 1: index 2 is level 3.
    const float value = SingleToneBeeModify::I().enchantLevelsSo.ValueOf(debugEnchantment, index + 1);
    Log::Info(
        fmt::format("<color=yellow>ench: {}, level: {}</color>", EnumName(debugEnchantment), static_cast<int>(value)));
}

void EnchantMainPanel::DebugEnchant() {
    Log::Info("DebugEnchant");
    if (const BeeDataPtr bee = BeeToChange()) {
        Present(SingleToneBeeModify::I().EnchantBeeDebug(bee, debugEnchantment, debugEnchantmentLevel + 1));
    }
}
