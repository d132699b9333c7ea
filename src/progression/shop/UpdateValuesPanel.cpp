/*
 * Runs the upgrade shop over a table of four rows, each an upgrade with its labels and buttons.
 * Honey and watched advertisements are two ways to the same end: TryBuy and Reward both pass to
 * Raise, which lifts the level, tells the game and refreshes the texts. What can be afforded is
 * checked after each raise and also once per second of game time, as honey changes in play.
 * Opening freezes the game and slides the other menu parts away, and closing reverses both.
 */
#include "progression/shop/UpdateValuesPanel.h"

#include "framework/core/Locale.h"
#include "platform/core/NumberText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/shop/RedCircleCheck.h"
#include "progression/widgets/AppearMenuPart.h"
#include "services/ads/AdButton.h"
#include "services/ads/AdsManager.h"
#include "world/audio/SoundManager.h"
#include "world/bees/AgentMover.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneMain.h"

using Brevant::AdsManager;

namespace {

/// Game time, so it stands still in the open shop, where purchases refresh the buttons themselves.
constexpr float kRefreshSeconds = 1;

}  // namespace

// Built anew at each call from the scene's references. All of them are dereferenced, so each
// control must be set before the first call, even if the caller needs only one column.
std::array<UpdateValuesPanel::Row, 4> UpdateValuesPanel::Rows() const {
    return {{
        {Upgrades::kPlayerSpeed, *PlayerSpeed, *PlayerSpeedPrice, *PlayerSpeedButton, *adPlayerSpeedButton,
         &UpdateValuesPanel::UpdatePlayerSpeed},
        {Upgrades::kHoneyConversion, *HoneyConversionRate, *HoneyConversionRatePrice, *HoneyConversionRateButton,
         *adHoneyConversionRateButton, &UpdateValuesPanel::UpdateConversionRate},
        {Upgrades::kWorkerSpeed, *WorkerSpeed, *WorkerSpeedPrice, *WorkerSpeedButton, *adWorkerSpeedButton,
         &UpdateValuesPanel::UpdateWorkerSpeed},
        {Upgrades::kWorkerCapacity, *WorkerCapacity, *WorkerCapacityPrice, *WorkerCapacityButton,
         *adWorkerCapacityButton, &UpdateValuesPanel::UpdateWorkerCapacity},
    }};
}

void UpdateValuesPanel::OnStart() {
    mainAppear = GetObject().Require<AppearMenuPart>();
    // Without a manager there is no event to follow, and the buttons are then refreshed only on
    // opening or after a reward.
    if (AdsManager::Exist()) {
        AdsManager::Instance().OnNewRewardedLoaded.Subscribe(*this, &UpdateValuesPanel::OnNewRewardedLoaded);
    }
    for (const Row& row : Rows()) row.watch.SetCallback({*this, row.onWatched}, PlacementName(row.upgrade.placement));
    LocaledString = Tolvex::Locale::GetText("SID_CUR_MULTIPLIER");
    Run(FollowHoney());
}

Routine UpdateValuesPanel::FollowHoney() {
    while (true) {
        CheckAvalable();
        co_await Seconds(kRefreshSeconds);
    }
}

void UpdateValuesPanel::OpenClosePanels() {
    // The end of a world runs on game time, which the open shop would hold for ever under the end panel.
    if (!opened && GameMode::I().PortalEntered()) return;
    // The state of the advertisements may have changed since the last refresh, so the buttons are
    // right before the shop slides in.
    UpdateAdsButtons();
    opened = !opened;
    for (const Ref<AppearMenuPart>& part : Backgroundhide) {
        if (part) part->Appear(!opened);
    }
    mainAppear->Appear(opened);
    opened ? GameMode::FreezeGame() : GameMode::ResumeGame();
}

void UpdateValuesPanel::TryBuy(const Upgrade& upgrade) {
    if (!upgrade.Affordable()) return;
    GameplayStats& stats = SingletoneMain::Stats();
    // The price is that of the present level, so it must be paid before Raise moves the level on.
    // With 50 honey and a price of 20, 30 is left.
    stats.SetHoney(stats.Honey() - upgrade.Price());
    Raise(upgrade);
}

void UpdateValuesPanel::Reward(const Upgrade& upgrade, bool earned) {
    // The advertisement is used up either way, and the next may be slow to load.
    UpdateAdsButtons();
    if (earned) Raise(upgrade);
}

// The level goes up first, so that listeners and labels read the new value. OnUpgraded comes last,
// when the shop itself is up to date.
void UpdateValuesPanel::Raise(const Upgrade& upgrade) {
    ++upgrade.Level();
    GameMode::I().OnUpdateValues.Raise();
    UpdateTexts();
    OnUpgraded.Raise(upgrade);
}

void UpdateValuesPanel::UpdateTexts() {
    SoundManager::I().PlaySound(SoundsEnum::Button, GameMode::I().PlayerMover->GetObject());
    for (const Row& row : Rows()) {
        row.multiplier.SetText(LocaledString + NumberText::General(row.upgrade.Multiplier()) + "x");
        row.price.SetText(GameMode::ConventToProperString(row.upgrade.Price()));
    }
    CheckAvalable();
}

// The badge counts upgrades that can each be bought alone, from 0 to 4. Honey for one of two equal
// prices still counts both.
void UpdateValuesPanel::CheckAvalable() {
    int avalable = 0;
    for (const Row& row : Rows()) {
        const bool affordable = row.upgrade.Affordable();
        row.buy.SetInteractable(affordable);
        if (affordable) ++avalable;
    }
    redCircleCheck->SetAvalable(avalable);
}

void UpdateValuesPanel::UpdateAdsButtons() {
    // One answer serves all four buttons, since they ask for the same kind of advertisement.
    const bool loaded = AdsManager::HasLoadedAd(Brevant::EAdType::REWARDED);
    for (const Row& row : Rows()) row.watch.SetInteractable(loaded);
}
