/*
 * Turns pollen into honey and credits it to the game state. Payment goes through `HoneyFor`, which
 * others can also call to show the amount beforehand.
 */
#include "world/bees/BeeBase.h"

#include "platform/core/NumberText.h"
#include "platform/ui/Label.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneBalanceSheet.h"
#include "world/state/SingletoneMain.h"

namespace {

constexpr float kHoneyPerPollen = 0.5f;

float ConversionMultiplier() {
    const int level = SingletoneMain::Stats().HoneyConversionRate;
    return SingletoneBalanceSheet::I().GetMultiplayerUpdateForHoneyConversation(level);
}

}  // namespace

void BeeBase::OnEnable() {
    if (!isPorable) return;
    portables.push_back(this);
    // Raised after the push, so that listeners already find this base through `ActivePortable`.
    OnEnablePortable.Raise();
}

void BeeBase::OnStart() {
    UpdateConversionText();
    GameMode::I().OnUpdateValues.Subscribe(*this, &BeeBase::UpdateConversionText);
}

// With a conversion multiplier of 1.2 and no offer running, 10 pollen give 1.2 * 0.5 * 10 * 1 = 6
// honey.
float BeeBase::HoneyFor(float pollen) {
    return ConversionMultiplier() * kHoneyPerPollen * pollen * ConventHoneyMultiplayer;
}

void BeeBase::ConventPollenToHoney(float pollen) {
    if (pollen <= 0) return;
    GameplayStats& stats = SingletoneMain::Stats();
    stats.SetHoney(stats.Honey() + HoneyFor(pollen));
    PollenDelivered.Raise();
}

void BeeBase::UpdateConversionText() {
    if (SecondConversionText) SecondConversionText->SetText(NumberText::General(ConversionMultiplier()));
}
