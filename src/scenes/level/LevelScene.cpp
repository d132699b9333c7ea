/*
 * Builds the level scene in one pass, from the state managers and the canvas through the world and
 * its screens to the loading screen. One `Level` on the stack carries the game mode and the canvas
 * layers from builder to builder, and some builders leave links in it that later ones read. The
 * game mode stays inactive all the while, and a starter made at the very end switches it on.
 */
#include "framework/ui/UILoaderBetween.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Config.h"
#include "progression/modify/SingleToneBeeModify.h"
#include "progression/widgets/AppearMenuGroup.h"
#include "progression/widgets/InternetConnectionChecker.h"
#include "scenes/Binding.h"
#include "scenes/LoadingScreen.h"
#include "scenes/SoundObjects.h"
#include "scenes/WorldLabels.h"
#include "scenes/bees/BeeTemplates.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/Level.h"
#include "world/labels/BillBoardMoneyManager.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneBalanceSheet.h"
#include "world/state/SingletoneMain.h"
#include "world/state/SingletoneSave.h"

namespace {

/// The state comes to life first and the save second, since everything else reads what they hold.
void BuildStateManagers() {
    SceneObject::Create("SingletoneMain").Add<SingletoneMain>();
    SceneObject::Create("SingletoneSave").Add<SingletoneSave>();

    auto& balance = SceneObject::Create("SingletoneBalanceSheet").Add<SingletoneBalanceSheet>();
    balance.SetCellHealthCSV(Assets::Read("balance/cell_health.csv"));
    balance.SetEggHealthCSV(Assets::Read("balance/egg_health.csv"));
    balance.SetListOfChansesCSV(Assets::Read("balance/egg_chances.csv"));
    balance.SetFlowerCSV(Assets::Read("balance/flowers.csv"));
    balance.SetUpdatesCSV(Assets::Read("balance/upgrades.csv"));

    auto& rules = SceneObject::Create("SingleToneBeeModify").Add<SingleToneBeeModify>();
    rules.enchantLevelsSo = LoadConfig<BeeEnchantLevelsSO>("config/enchant_levels.json");
    rules.iconsInfoSo = LoadConfig<EnchantmentIconsInfo>("config/enchant_icons.json");

    SceneObject::Create("InternetConnectionChecker").Add<InternetConnectionChecker>();
}

/// Made early, so that every builder can wire it, but asleep until `StartLast`.
GameMode& BuildGameMode() {
    SceneObject& object = SceneObject::Create("GameMode");
    // Switched off before `GameMode` is added, so the component never sits on an active object
    // while its prefabs and links are still unset.
    object.SetActive(false);
    auto& mode = object.Add<GameMode>();
    mode.beePrefab = bees::Bot();
    mode.beeParticlePrefab = bees::SpawnEffect();
    mode.BillBoardMoneyManager = object.Add<BillBoardMoneyManager>();
    mode.BillBoardMoneyManager->billboard = FloatingAmountTemplate();
    return mode;
}

/// Starting the world reaches every other manager, and would make an empty twin of one that is not yet alive.
void StartLast(GameMode& mode) {
    SceneObject& starter = SceneObject::Create("WorldStarter");
    // The game mode wakes on the starter's `Created` event and not within this call. An object
    // built after the starter could miss that moment, so new builders belong before `StartLast`.
    starter.Add<Binding>().Created.Subscribe(mode, [&mode] { mode.GetObject().SetActive(true); });
}

}  // namespace

void BuildLevelScene() {
    bees::RegisterModels();
    BuildStateManagers();
    BuildSoundObjects();

    SceneObject& canvas = kit::ScreenCanvas("MainCanvas");
    canvas.SetTag("MainCanvas");
    // Initialisers in braces run in the order written, so the four layers join the canvas from
    // back to front. The two doors are not set here and stay empty until `BuildBuildings`.
    Level level{.mode = BuildGameMode(),
                .controls = kit::Group(canvas, "Controls"),
                .hud = kit::Group(canvas, "Hud"),
                .screens = kit::Group(canvas, "Screens"),
                .popups = kit::Group(canvas, "Popups"),
                .ending = canvas.Add<AppearMenuGroup>()};
    level.popups.SetTag("PopupsContainer");
    level.mode.endPanelAppear = level.ending;

    // The order carries dependencies. `BuildTutorials`, for one, reads the field from
    // `BuildIsland`, the doors from `BuildBuildings` and the `PlayerMover` from `BuildPlayer`, so
    // it must follow all three.
    BuildIsland(level);
    BuildBuildings(level);
    BuildSea();
    BuildPlayer(level);
    BuildHud(level);
    BuildOffers(level);
    BuildShop(level);
    BuildSettings(level);
    BuildRewardPanels(level);
    BuildEnchantScreen(level);
    BuildDebugPanel(level);
    BuildMergeScreen(level);
    BuildTutorials(level);
    BuildEndPanel(level);
    BuildRateUs(level);
    BuildMessages(canvas);
    level.mode.LoadingScreen = BuildLoadingScreen();
    StartLast(level.mode);
}
