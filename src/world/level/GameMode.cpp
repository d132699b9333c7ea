/*
 * Starts a world and keeps its clock, its chest supply and its camera mode. Init builds the field
 * before it gives the saved bees their scene objects, then fills in the world's title, restores
 * the camera and starts the tutorial. From then on OnUpdate advances the timers on game time. Both
 * ways of switching the camera meet in SetThirdPerson, which applies, saves and announces the
 * choice.
 */
#include "world/level/GameMode.h"

#include <fmt/format.h>

#include "framework/core/Locale.h"
#include "framework/ui/UILoaderBetween.h"
#include "platform/core/NumberText.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "progression/tutorials/Tutorial.h"
#include "progression/widgets/Toggle.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "world/bees/AgentMover.h"
#include "world/field/Cell.h"
#include "world/field/Field.h"
#include "world/state/SingletoneMain.h"
#include "world/state/SingletoneSave.h"

namespace {

constexpr int kMostWaitingChests = 5;
/// The time scale while the J key is held.
constexpr float kDebugSpeed = 6;

}  // namespace

void GameMode::FreezeGame() { Time::SetScale(0); }

void GameMode::ResumeGame() { Time::SetScale(1); }

std::string GameMode::ConventToProperString(float number) {
    // Adding 0 turns a negative zero into a plain one.
    if (number < 1e3f) return fmt::format("{:.0f}", std::floor(number) + 0.0f);
    const auto [unit, suffix] = number >= 1e9f   ? std::pair(1e9, " B")
                                : number >= 1e6f ? std::pair(1e6, " M")
                                                 : std::pair(1e3, " K");
    // Rounds to two decimals within the unit: 1234 becomes 123.4, then 123, then 1.23 with " K".
    return NumberText::General(std::nearbyint(number * 100.0 / unit) / 100) + suffix;
}

void GameMode::Init() {
    // Set before anything else, since the steps below may already reach for the instance.
    Instance = this;
    // The flag serves one start only: it lifts a pause left from the change of world and is
    // cleared right after.
    if (Brevant::AdsManager::Exist() && Brevant::AdsManager::Instance().bShowAdOnNextWorld) ResumeGame();
    Brevant::AdsManager::Instance().bShowAdOnNextWorld = false;

    field->Init();
    GameplayStats& stats = SingletoneMain::Stats();
    for (int i = 0; i < std::ssize(stats.BeesData); ++i) AddBeeBot(stats.BeesData[i], i);

    stats.SetHoney(stats.Honey());
    stats.SetPollen(stats.Pollen());
    stats.SetCrystals(stats.Crystals());
    World->SetText(fmt::format("{} {}", Tolvex::Locale::GetText("SID_WORLD"), stats.World()));
    PlayerMover->SetIsThirdPersonCamera(SingletoneSave::I().CurrentOption().View360);
    tutorial->Init();
    CorvalinAnalytics::AnalyticsManager::StartLevel(stats.World());
}

void GameMode::OnStart() { Run(HideLoadingScreenSoon()); }

Routine GameMode::HideLoadingScreenSoon() {
    // By then the cells and the bees have finished setting themselves up.
    co_await EndOfFrame();
    co_await EndOfFrame();
    if (LoadingScreen) LoadingScreen->Hide({}, /*bHint=*/false);
}

void GameMode::OnUpdate() {
    GlobalTimer += Time::Delta();
    AdvanceChestTimer();

    const Input& input = Engine::Get<Input>();
    if (input.JKeyHeld()) Time::SetScale(kDebugSpeed);
    if (input.JKeyReleased()) ResumeGame();
}

void GameMode::AdvanceChestTimer() {
    // The cooldown stands still while no chest is owed. It starts below zero, so the first chest
    // owed need not wait.
    if (ChestAvalable <= 0) return;
    if (ChestCooldown > 0) {
        ChestCooldown -= Time::Delta();
        return;
    }
    // Surplus is cut only when a chest is due: 8 owed become 5, and 4 remain once a cell has taken
    // one.
    ChestAvalable = std::min(ChestAvalable, kMostWaitingChests);
    if (Cell* cell = field->ReturnChestNotReady()) {
        cell->SetCurrentCellState(CellState::OfferChest);
        --ChestAvalable;
    }
    // Also restarted when no cell was found; the chest stays owed and is tried again after a full
    // interval.
    ChestCooldown = kChestInterval;
}

void GameMode::ThirdPerson() { SetThirdPerson(!PlayerMover->IsThirdPersonCamera()); }

void GameMode::ThirdPerson(const Toggle& toggle) { SetThirdPerson(toggle.Pressed()); }

void GameMode::SetThirdPerson(bool thirdPerson) {
    // The mover must change first, because both the saving and the listeners read the mode back
    // from it.
    PlayerMover->SetIsThirdPersonCamera(thirdPerson);
    SaveThirdPerson();
    OnCameraChange.Raise();
}

void GameMode::SaveThirdPerson() {
    // Works on a copy of all the options, so that writing it back keeps the other settings.
    Options options = SingletoneSave::I().CurrentOption();
    options.View360 = PlayerMover->IsThirdPersonCamera();
    SingletoneSave::I().SetCurrentOption(options);
}

void GameMode::PlayerEnable(bool enable) { PlayerMover->AllowedToMove = enable; }
