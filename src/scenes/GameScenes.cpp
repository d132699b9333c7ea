/*
 * Gives the engine two scene builders, the boot scene at index 0 and the level scene at index 1,
 * and loads index 0 first.
 */
#include "scenes/GameScenes.h"

#include "framework/core/Locale.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "scenes/FrameworkPanels.h"
#include "scenes/LoadingScreen.h"
#include "scenes/ServiceObjects.h"
#include "scenes/kit/Palette.h"
#include "scenes/level/Level.h"
#include "services/notifications/GameNotificationsManager.h"
#include "world/level/BGame.h"

namespace {

void BuildBootScene() {
    // The order fixes the numbers used in texts: pollen is sprite 0, honey 1 and crystal 2, so the
    // rate sign's "2 <sprite=0> =" shows pollen.
    Label::SetInlineSprites(
        {std::string(kit::kPollenIcon), std::string(kit::kHoneyIcon), std::string(kit::kCrystalIcon)});
    RegisterFrameworkPanels();
    BuildLoadingScreen();
    BuildServiceObjects();

    SceneObject& object = SceneObject::Create("BGame");
    auto& game = object.Add<BGame>();
    game.LocaleComp = object.Add<Tolvex::Locale>();
    game.Notifications = object.Add<Notifications::GameNotificationsManager>();
}

}  // namespace

void AddGameScenes(Engine& engine) {
    engine.AddScene(BuildBootScene);
    engine.AddScene(BuildLevelScene);
    engine.LoadScene(0);
}
