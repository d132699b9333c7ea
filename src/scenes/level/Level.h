#pragma once

#include "platform/scene/SceneObject.h"
#include "scenes/bees/BeeTemplates.h"

class AppearMenuGroup;
class Camera;
class GameMode;
class TriggerEvent;

/// What the builders of the level scene share. It lasts only while the scene is being built.
struct Level {
    GameMode& mode;

    // Layers of the main canvas, each over the whole window, from back to front.
    SceneObject& controls;
    SceneObject& hud;
    SceneObject& screens;
    SceneObject& popups;

    /// Its `HideOnEnable` parts slide away when the world ends.
    AppearMenuGroup& ending;

    /// On the roots of the two buildings, from `BuildBuildings` on.
    Ref<TriggerEvent> mergeDoor, enchantDoor;
};

/// Where things stand in the world. The first cell of the field is at the origin, and the plaza lies behind it.
namespace Places {
inline const Vec3 kHive{0, 0, -7.4f};
inline const Vec3 kMergeBuilding = kHive + Vec3(-4.6f, 0, -0.5f);
inline const Vec3 kEnchantBuilding = kHive + Vec3(4.6f, 0, -0.5f);
/// Out of the hive's reach.
inline const Vec3 kPlayerStart{0, bees::kRootHeight, -1.6f};
}  // namespace Places

/// Adds the top-down camera to `rig`, which stands where the camera looks.
Camera& AddTopDownCamera(SceneObject& rig);

void BuildLevelScene();

// Its pieces, in the order in which they are built.

/// The field, the plaza with its hive, and the ground on which bees find their way.
void BuildIsland(Level& level);
/// The merge and the enchant building. Their screens listen at their doors.
void BuildBuildings(Level& level);
void BuildSea();
/// The player's bee with its joystick and its two cameras.
void BuildPlayer(Level& level);
void BuildHud(Level& level);
/// The offers' manager with its icons and its super bees.
void BuildOffers(Level& level);
void BuildShop(Level& level);
/// The last of the heads-up display, which its backdrop covers.
void BuildSettings(Level& level);
void BuildRewardPanels(Level& level);
void BuildEnchantScreen(Level& level);
/// Off, unless config/debug.json switches it on.
void BuildDebugPanel(Level& level);
/// With its windows, and the bonus merge at the end of a world.
void BuildMergeScreen(Level& level);
/// The arrows of the first flight, and the tours to the two buildings.
void BuildTutorials(Level& level);
void BuildEndPanel(Level& level);
/// In front of the end panel, from which it may open.
void BuildRateUs(Level& level);
void BuildMessages(SceneObject& canvas);
