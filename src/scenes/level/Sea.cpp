/*
 * Lays a large flat sheet of water under the world and sets clouds and ornaments around it. All of
 * them are children of one object at sea level, so their heights count from the water. The sheet
 * and the clouds are the same in every world and are made at once; the water's colours and the
 * ornaments come from the `WorldLook` that `DressForWorld` hands over.
 */
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/Scenery.h"
#include "scenes/WorldLook.h"
#include "scenes/level/Level.h"

namespace {

constexpr float kSeaLevel = -0.9f;
/// Beyond the fog, from wherever a camera can be.
constexpr float kSeaHalfSize = 220;

enum Kind { kFlotsam, kRocks, kIslet, kOtherIslet };

struct Ornament {
    Kind kind;
    float x, z;
    float degrees = 0;
};

/// Clear of the field, which is a diamond 34 wide from z = 0 to z = 54, and of the plaza.
constexpr Ornament kOrnaments[] = {
    {kFlotsam, -4.6f, -1},     {kFlotsam, 4.2f, -0.8f, 70},   {kRocks, 7.6f, 1.8f},
    {kIslet, -9.4f, 3.4f},     {kFlotsam, 10.2f, 7.4f, 140},  {kOtherIslet, 14.4f, 11.6f},
    {kRocks, -13, 12, 90},     {kFlotsam, -15.6f, 17.5f},     {kIslet, 20.6f, 21},
    {kOtherIslet, -21.6f, 25}, {kFlotsam, 19.6f, 30.5f},      {kRocks, -17.4f, 34.5f, 200},
    {kIslet, 15.6f, 41},       {kFlotsam, -12.4f, 42.6f, 40}, {kOtherIslet, -9.6f, 50.6f},
    {kRocks, 8.4f, 49.6f, 30}, {kFlotsam, 4.8f, 55.4f},       {kIslet, -3.4f, 61.5f},
    {kOtherIslet, 6.6f, 64},   {kRocks, -11.4f, -9, 150},     {kFlotsam, 10.8f, -10.4f, 260},
    {kFlotsam, -5.2f, -14.2f}, {kIslet, 4.6f, -17},           {kOtherIslet, 15.4f, -3},
    {kIslet, -16.4f, -4},      {kFlotsam, -2.6f, -18.4f, 90},
};

/// On the horizon of the third-person camera.
const Vec3 kClouds[] = {{-15, 8, 62}, {17, 8.5f, 68}, {-3, 9.5f, 88}, {-38, 8.5f, 52}, {40, 8, 50},
                        {-46, 9, 12}, {48, 8.5f, 14}, {-14, 8, -46},  {26, 9, -40}};

std::shared_ptr<const Mesh> Sheet() {
    // The two triangles share the edge between corners 1 and 2. Both are wound the same way: from
    // corner 0 the edges run along +z and +x, whose cross product points up, in line with the
    // normals. A new order of corners needs new indices.
    Mesh mesh{.indices = {0, 1, 2, 2, 1, 3}};
    for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        mesh.vertices.push_back({.position = Vec3(corner.x, 0, corner.y) * kSeaHalfSize, .normal = kUp});
    }
    mesh.ComputeBounds();
    return std::make_shared<Mesh>(std::move(mesh));
}

void AddIslet(SceneObject& place, const WorldLook& look, std::string_view tree, std::string_view undergrowth) {
    // Height of the plants above the water. With the sea at -0.9 they stand at -0.4 in the world,
    // a little lower than the plaza.
    constexpr float kTop = 0.5f;
    AddMesh(place, "sea/islet").SetMaterial(Material::Load(look.ground));
    AddMesh(place, tree, {-0.25f, kTop, 0.25f}).GetTransform().SetLocalScale(1.1f);
    AddMesh(place, undergrowth, {0.55f, kTop, -0.4f}).GetTransform().SetLocalScale(0.6f);
}

void AddOrnament(SceneObject& sea, const WorldLook& look, const Ornament& ornament) {
    SceneObject& place = AddChildAt(sea, "Ornament", {ornament.x, 0, ornament.z});
    // Islets return here, before the turn at the end, so `degrees` has no effect on them; none of
    // their rows in the table sets it.
    if (ornament.kind == kIslet) return AddIslet(place, look, look.props[0], look.props[2]);
    if (ornament.kind == kOtherIslet) return AddIslet(place, look, look.props[1], look.props[3]);
    // Rocks use one model everywhere, while the flotsam's model is chosen by the world.
    AddMesh(place, ornament.kind == kRocks ? "sea/rocks" : look.flotsam);
    place.GetTransform().SetLocalRotation(Euler({0, ornament.degrees, 0}));
}

}  // namespace

void BuildSea() {
    SceneObject& sea = SceneObject::Create("Sea");
    sea.GetTransform().SetPosition({0, kSeaLevel, 0});
    auto& water = sea.Add<MeshRenderer>(Sheet(), Material::Load("water"));
    // Heights are relative to the sea, so a cloud listed at 8 hangs at 7.1 in the world.
    for (Vec3 place : kClouds) AddMesh(sea, "sea/cloud", place).GetTransform().SetLocalScale(3);

    DressForWorld(sea, [&sea, &water](const WorldLook& look) {
        water.OwnMaterial().SetColor("_Deep", look.deepWater);
        water.OwnMaterial().SetColor("_Shallow", look.shallowWater);
        for (const Ornament& ornament : kOrnaments) AddOrnament(sea, look, ornament);
    });
}
