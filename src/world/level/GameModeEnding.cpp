/*
 * Ends a world in stages. GameEnd starts the portal effects and two timers: after 1.5 seconds the
 * player's bee is hidden and the end panel prepared, and after 3.5 seconds GameEnded becomes true.
 * From then on LoadNextLevel may go on to LoadMethod, which updates the shared progress record,
 * saves it and loads the next world. The flags portalEntered and changingWorld keep the first and
 * last stages from running twice.
 */
#include "world/level/GameMode.h"

#include <limits>

#include "framework/ui/UILoaderBetween.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/storage/Preferences.h"
#include "progression/merge/BeeCraftMainPanel.h"
#include "progression/screens/RateUs.h"
#include "progression/tutorials/EnchantTutorial.h"
#include "progression/tutorials/MergeTutorial.h"
#include "progression/widgets/AppearMenuGroup.h"
#include "services/analytics/AnalyticsManager.h"
#include "world/audio/SoundManager.h"
#include "world/bees/AgentMover.h"
#include "world/bees/BeeStats.h"
#include "world/bees/BeeVisual.h"
#include "world/bees/DynamicJoystick.h"
#include "world/state/SingletoneMain.h"
#include "world/state/SingletoneSave.h"

namespace {

// Game seconds after entering the portal.
constexpr float kPlayerVanishes = 1.5f;
// Must stay above kPlayerVanishes, so that the bee is hidden and PrepareCraft has run before the
// next world may load.
constexpr float kNextWorldAllowed = 3.5f;

/// The preference that is 1 once the player has been asked for a rating.
constexpr std::string_view kRateUsAsked = "RateUs";

// Cuts by place first and by rarity second, so it relies on the roster being sorted highest rarity
// first. A list of Legendary, Epic and Rare within the limit keeps the first two.
void KeepCarriedBees(std::vector<BeeDataPtr>& roster) {
    if (std::ssize(roster) > GameMode::kCarriedPlaces) roster.resize(GameMode::kCarriedPlaces);
    std::erase_if(roster, [](const BeeDataPtr& bee) { return bee->BeeLevel < BeeRareType::Epic; });
}

}  // namespace

void GameMode::GameEnd() {
    // The exchange marks the portal as entered in the same step as the test, so a second entry
    // starts no second pair of timers.
    if (GameEnded || std::exchange(portalEntered, true)) return;
    MergeTutorial->CutShort();
    EnchantTutorial->CutShort();
    SceneObject& player = PlayerMover->GetObject();
    if (auto* effect = Camera::Main()->GetObject().GetInChildren<ParticleSystem>()) effect->Play();
    PlayerEnable(false);
    player.Require<BeeStats>().TeleportParticleSystem->Play();
    SoundManager::I().PlaySound(SoundsEnum::TeleportEnter, player);
    CallAfter(kPlayerVanishes, [this] { WaitAndDissapearPlayer(); });
    CallAfter(kNextWorldAllowed, [this] { WaitAndLoadNextLevel(); });
}

void GameMode::WaitAndDissapearPlayer() {
    SceneObject& player = PlayerMover->GetObject();
    player.GetInChildren<BeeVisual>()->GetObject().SetActive(false);
    PlayerMover->SetEnabled(false);
    player.Require<BeeStats>().SetEnabled(false);
    SoundManager::I().PlaySound(SoundsEnum::Win, player);
    PlayerMover->joystick->GetObject().SetActive(false);
    SceneObject::FindComponent<BeeCraftMainPanel>()->PrepareCraft();
    endPanelAppear->OnlyHide(true);
}

void GameMode::WaitAndLoadNextLevel() { GameEnded = true; }

void GameMode::EndWinPanelAppear() { endPanelAppear->Enable(true); }

bool GameMode::CanShowRateUS() { return Preferences::GetInt(kRateUsAsked) != 1; }

void GameMode::TryRateUs() {
    if (!CanShowRateUS()) return;
    // Written before the panel opens, so the question counts as asked however the player answers
    // it.
    Preferences::SetInt(kRateUsAsked, 1);
    rateUsPanel->ShowRateUs();
}

void GameMode::LoadNextLevel() {
    // The first call spends itself on the rating panel and changes no world. The preference is 1
    // afterwards, so the next call passes.
    if (CanShowRateUS()) return TryRateUs();
    // GameEnded is tested first: a call that comes too early must not set changingWorld, or every
    // later call would be turned away.
    if (!GameEnded || std::exchange(changingWorld, true)) return;
    if (LoadingScreen) {
        LoadingScreen->Show({*this, &GameMode::LoadMethod}, /*bHint=*/false);
    } else {
        LoadMethod();
    }
}

void GameMode::LoadMethod() {
    GameplayStats& stats = SingletoneMain::Stats();
    // Reports the world just finished, so it has to run before SetWorld.
    CorvalinAnalytics::AnalyticsManager::EndLevel(stats.World());
    // At the largest int the world number stays put, because adding 1 would overflow.
    if (stats.World() < std::numeric_limits<int>::max()) stats.SetWorld(stats.World() + 1);
    stats.CrystalCellList.clear();
    KeepCarriedBees(stats.BeesData);
    stats.SumCostCounter = stats.OpenedCellCount = 0;
    stats.EggForSavingSpawned = 0;
    // Saving comes after all the changes above and before the load, so the stored record matches
    // the world being entered.
    SingletoneSave::I().Save(false);
    SingletoneMain::I().LoadWorld(stats.World());
}

void GameMode::ResetSavesTest() {
    SingletoneSave::I().ResetSaves();
    SingletoneSave::I().Save(false);
    // The world is read after the reset, so it is the one in the fresh record.
    SingletoneMain::I().LoadWorld(SingletoneMain::Stats().World());
}
