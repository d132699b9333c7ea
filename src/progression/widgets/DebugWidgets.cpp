/*
 * Backs the debug controls: one flips the panel's active state, the others parse text and write
 * the amount to the player's stats.
 */
#include "progression/widgets/DebugWidgets.h"

#include <fmt/format.h>

#include "platform/core/NumberText.h"
#include "world/state/SingletoneMain.h"

namespace {

// Logs the failure itself, so the callers only have to skip an empty result.
std::optional<float> AmountIn(std::string_view text) {
    const std::optional<float> amount = NumberText::ParseFloat(text);
    if (!amount) Log::Error(fmt::format("\"{}\" is not a number", text));
    return amount;
}

}  // namespace

void OnOffDebug::OnOffDebugMethod() { Debig->SetActive(!Debig->Active()); }

void MoneyDebug::SetMoney(std::string_view money) {
    // The condition tests whether there is an amount, not its value, so 0 can be set too.
    if (const std::optional<float> amount = AmountIn(money)) SingletoneMain::Stats().SetHoney(*amount);
}

void MoneyDebug::SetCrystal(std::string_view crystals) {
    if (const std::optional<float> amount = AmountIn(crystals)) SingletoneMain::Stats().SetCrystals(*amount);
}
