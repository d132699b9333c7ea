#include "world/records/GameplayStats.h"

#include "platform/ui/Label.h"
#include "world/level/GameMode.h"

namespace {

void ShowAmount(Ref<Label> GameMode::*counter, float amount) {
    if (GameMode::Exist()) (GameMode::I().*counter)->SetText(GameMode::ConventToProperString(amount));
}

}  // namespace

void GameplayStats::SetPollen(float value) { ShowAmount(&GameMode::PollenText, _pollen = value); }

void GameplayStats::SetHoney(float value) { ShowAmount(&GameMode::HoneyText, _honey = value); }

void GameplayStats::SetCrystals(float value) { ShowAmount(&GameMode::CrystalsText, _crystals = value); }
