/*
 * Builds the honeycomb field, the plaza with its hive, portals and plants, and the navigation
 * ground that joins them. `BuildIsland` puts the field in place first, because `AddGround` reads
 * the world positions of its cells. The field and the hive's base go into the game mode, from
 * which the tutorials later take the field. Plants and litter depend on the look of the world and
 * are added through `DressForWorld`.
 */
#include "platform/assets/Config.h"
#include "platform/model/Models.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavSurface.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/Scenery.h"
#include "scenes/WorldLabels.h"
#include "scenes/WorldLook.h"
#include "scenes/field/CellParts.h"
#include "scenes/level/Level.h"
#include "world/bees/BeeBase.h"
#include "world/field/Field.h"
#include "world/level/GameMode.h"
#include "world/level/Portal.h"

namespace {

const Vec2 kPlazaHalfSize{7.5f, 4.4f};
constexpr float kBridgeHalfWidth = 1.3f;

/// With a corner towards +z.
NavSurface::Outline Polygon(Vec3 centre, Vec2 halfSize, int corners) {
    // Corner 0 has sin 0 = 0 and cos 0 = 1, so it lies at +z; with six corners the next is at 60
    // degrees, about (0.87, 0.5). Each axis takes its own half size, so unequal halves give an
    // oval.
    NavSurface::Outline outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(corners);
        outline.push_back(Vec2(centre.x, centre.z) + Vec2(std::sin(angle), std::cos(angle)) * halfSize);
    }
    return outline;
}

Field& AddField(SceneObject& island) {
    auto& field = island.AddChild("Field").Add<Field>();
    field.cellPrefab = CellTemplate();
    field.CustomLevelsSo = LoadConfig<CustomLevelsSO>("config/layouts.json");
    // Moves the field by the negative of its first cell's offset, which puts that cell at the
    // origin. The bridge in `AddGround` starts at z = 0 and relies on this.
    field.GetTransform().SetPosition(-field.LocalPositionOf({0, field.BoardShape().front().front()}));
    return field;
}

void AddGround(SceneObject& island, const Field& field) {
    auto& ground = island.Add<NavSurface>();
    const auto shape = field.BoardShape();
    for (int row = 0; row < std::ssize(shape); ++row) {
        for (int position : shape[row]) {
            const Vec3 centre = field.GetTransform().TransformPoint(field.LocalPositionOf({row, position}));
            // A hair larger than the cells, so that rounding leaves no crack between them.
            ground.outlines.push_back(Polygon(centre, Vec2(Field::cellSize + 0.02f), 6));
        }
    }
    ground.outlines.push_back(Polygon(Places::kHive, kPlazaHalfSize, 24));
    // The bridge runs from the centre of the first cell to the centre of the hive, so it overlaps
    // the outlines at both ends and leaves no gap on the way.
    ground.outlines.push_back({{-kBridgeHalfWidth, 0},
                               {kBridgeHalfWidth, 0},
                               {kBridgeHalfWidth, Places::kHive.z},
                               {-kBridgeHalfWidth, Places::kHive.z}});
}

BeeBase& AddHive(SceneObject& plaza) {
    SceneObject& hive = plaza.AddChild("Hive");
    Transform& body = AddMesh(hive, "buildings/hive").GetTransform();
    AddShadow(hive, 2.2f);
    hive.Add<NavObstacle>(NavShape::Cylinder(1.4f));
    hive.Add<Collider>(ColliderShape::Sphere(0.3f, {0, 0.58f, 0}));

    auto& base = hive.Add<BeeBase>();
    AddRateSign(base, {0, 0.1f, -2.4f});

    auto& gulp = hive.Add<Animator>();
    constexpr float kGulpSeconds = 0.45f;
    gulp.AddPart(body);
    gulp.AddState({"Rest"});
    gulp.AddState({"Gulp", [](float seconds, Animator::Pose pose) {
                       const float t = Clamp01(seconds / kGulpSeconds);
                       // One sine wave that dies away: at t = 0.25 the swell is 0.1 * 1 * 0.75 =
                       // 0.075, wide and low, and at t = 0.75 it is -0.025, narrow and tall. It is
                       // 0 at both ends, so entering and leaving the state shows no jump.
                       const float swell = 0.1f * std::sin(2 * kPi * t) * (1 - t);
                       pose[0].scale = {1 + swell, 1 - swell, 1 + swell};
                   }});
    gulp.AddTransition({.from = "Rest", .to = "Gulp", .parameter = "Fed", .blendSeconds = 0});
    gulp.AddTransition({.from = "Gulp", .to = "Rest", .after = kGulpSeconds});
    base.PollenDelivered.Subscribe(gulp, [&gulp] { gulp.SetTrigger("Fed"); });
    return base;
}

/// `side` is -1 for the left one and 1 for the right.
void AddSidePortal(SceneObject& plaza, float side) {
    // The side flips the turn as well as the place, so the two portals mirror each other: -1 gives
    // x = -6.2 and -28 degrees.
    SceneObject& portal = AddChildAt(plaza, side < 0 ? "LeftPortal" : "RightPortal", {6.2f * side, 0, 2.1f});
    portal.GetTransform().SetLocalRotation(Euler({0, 28 * side, 0}));
    AddMesh(portal, "buildings/side_portal");
    AddShadow(portal, 1.1f);
    portal.Add<NavObstacle>(NavShape::Cylinder(0.6f));
    // Reaches past the obstacle's 0.6, or a bee would be stopped before it could touch the
    // trigger.
    portal.Add<Collider>(ColliderShape::Sphere(1.1f, {0, 0.58f, 0})).isTrigger = true;
    portal.Add<SidePortals>();
}

/// Tall things stand at the sides, where they hide neither the hive nor the field.
void PlantRim(SceneObject& plaza, const WorldLook& look) {
    struct Plant {
        // Index into the world's `props`. The table uses 0 to 4, so a world has to offer at least
        // five.
        int prop;
        float x, z, scale;
    };
    constexpr Plant kPlants[] = {{0, -7.75f, -0.9f, 1.2f}, {1, 7.75f, -0.7f, 1.2f}, {1, -6.9f, -2.5f, 1},
                                 {0, 7, -2.4f, 0.9f},      {3, -5.3f, -3.6f, 0.9f}, {4, 5.5f, -3.55f, 0.9f},
                                 {2, 3.5f, -4.3f, 1},      {2, -3.2f, -4.4f, 0.9f}, {2, -3.9f, 4.1f, 1},
                                 {3, 4, 4.05f, 0.95f}};
    for (const Plant& plant : kPlants) {
        SceneObject& object = AddMesh(plaza, look.props[plant.prop], {plant.x, 0, plant.z}).GetObject();
        object.GetTransform().SetLocalScale(plant.scale);
        AddShadow(object, 0.5f);
    }
}

void StrewLitter(SceneObject& plaza, const WorldLook& look) {
    const Vec2 kPlaces[] = {{2.4f, 3.3f}, {4.3f, 2.8f}, {6.6f, -0.4f}, {1.6f, -3.4f}, {4.4f, -3}};
    // Runs on through both sides, so mirrored places still get different turns: the first piece on
    // the left has 23 degrees, its twin on the right 138.
    float degrees = 0;
    for (float side : {-1.0f, 1.0f}) {
        for (Vec2 place : kPlaces) {
            MeshRenderer& litter = AddMesh(plaza, look.litter, {place.x * side, 0, place.y});
            litter.SetMaterial(Material::Load(look.ground));
            litter.GetTransform().SetLocalRotation(Euler({0, degrees += 23, 0}));
        }
    }
}

}  // namespace

void BuildIsland(Level& level) {
    SceneObject& island = SceneObject::Create("Island");
    level.mode.field = AddField(island);
    AddGround(island, *level.mode.field);

    SceneObject& plaza = AddChildAt(island, "Plaza", Places::kHive);
    AddModel(plaza, "plaza");
    UseWorldPalette(plaza, plaza.FindChild("Ground")->Require<MeshRenderer>(), nullptr);
    DressForWorld(plaza, [&plaza](const WorldLook& look) {
        PlantRim(plaza, look);
        StrewLitter(plaza, look);
    });
    level.mode.BeeBeeBase = AddHive(plaza);
    AddSidePortal(plaza, -1);
    AddSidePortal(plaza, 1);
}
