/*
 * Stores the three currencies through one helper, which caps the amount and refreshes the matching
 * counter.
 */
#include "world/records/GameplayStats.h"

#include "platform/ui/Label.h"
#include "world/level/GameMode.h"

namespace {

void SetAmount(float& amount, float value, Ref<Label> GameMode::*counter) {
    amount = std::min(value, GameplayStats::kLargestAmount);
    // Without a GameMode, as when no level is running, the amount is still stored and just the
    // label is skipped.
    if (GameMode::Exist()) (GameMode::I().*counter)->SetText(GameMode::ConventToProperString(amount));
}

}  // namespace

void GameplayStats::SetPollen(float value) { SetAmount(_pollen, value, &GameMode::PollenText); }

void GameplayStats::SetHoney(float value) { SetAmount(_honey, value, &GameMode::HoneyText); }

void GameplayStats::SetCrystals(float value) { SetAmount(_crystals, value, &GameMode::CrystalsText); }
