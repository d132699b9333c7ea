/*
 * Puts up the merge and the enchant building, each a root object with its mesh, shadow, solid
 * footprint and a trigger at the door. `BuildBuildings` keeps the two triggers in the shared
 * `Level`, through which later builders also reach the buildings themselves, so it has to run
 * before `BuildTutorials`.
 */
#include "platform/navigation/NavObstacle.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"
#include "progression/modify/EnchantBuildingBehavior.h"
#include "scenes/Scenery.h"
#include "scenes/level/Level.h"
#include "world/level/TriggerEvent.h"

namespace {

constexpr float kWallRadius = 1.05f;
/// A little beyond where the wall stops a bee.
constexpr float kDoorRadius = 1.4f;

TriggerEvent& AddBuilding(std::string name, std::string_view model, Vec3 place) {
    SceneObject& building = SceneObject::Create(std::move(name));
    building.GetTransform().SetPosition(place);
    AddMesh(building, model);
    building.Add<BlobShadow>(1.6f);
    building.Add<NavObstacle>(NavShape::Cylinder(kWallRadius));
    // The trigger is centred at the height of the bee's root, so its full 1.4 counts at that
    // height; a sphere centred on the ground would be narrower there. That leaves 0.35 between the
    // wall at 1.05 and the edge of the trigger.
    building.Add<Collider>(ColliderShape::Sphere(kDoorRadius, kUp * bees::kRootHeight)).isTrigger = true;
    return building.Add<TriggerEvent>();
}

/// Sparkles that whirl up round the tower when a bee comes by.
void AddGreeting(SceneObject& tower) {
    // The emitter is a child of the tower and so stands wherever the tower does. Its ring of 1.3
    // runs between the wall's 1.05 and the door's 1.4.
    tower.Add<EnchantBuildingBehavior>().openingParticles =
        AddChildAt(tower, "Sparkles", kUp * 0.3f)
            .Add<ParticleSystem>(ParticleSettings{.sprite = "fx/sparkle",
                                                  .duration = 0.4f,
                                                  .burst = 16,
                                                  .rate = 40,
                                                  .shape = EmitterShape::Ring,
                                                  .radius = 1.3f,
                                                  .lifetime = {0.8f, 1.2f},
                                                  .speed = {0.2f, 0.6f},
                                                  .size = {0.35f, 0.7f},
                                                  .spin = {90, 240},
                                                  .color = Color::Hex(0x8AFFF0),
                                                  .secondColor = Color::Hex(0xF078E8),
                                                  .gravity = -5,
                                                  .swirl = 200});
}

}  // namespace

void BuildBuildings(Level& level) {
    level.mergeDoor = AddBuilding("MergeBuilding", "buildings/merge", Places::kMergeBuilding);
    level.enchantDoor = AddBuilding("EnchantBuilding", "buildings/enchant", Places::kEnchantBuilding);
    AddGreeting(level.enchantDoor->GetObject());
}
