#include "platform/navigation/NavObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"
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
    building.Add<Collider>(ColliderShape::Sphere(kDoorRadius, kUp * bees::kRootHeight)).isTrigger = true;
    return building.Add<TriggerEvent>();
}

}  // namespace

void BuildBuildings(Level& level) {
    level.mergeDoor = AddBuilding("MergeBuilding", "buildings/merge", Places::kMergeBuilding);
    level.enchantDoor = AddBuilding("EnchantBuilding", "buildings/enchant", Places::kEnchantBuilding);
}
