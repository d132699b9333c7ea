#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/Scenery.h"
#include "scenes/level/Level.h"

namespace {

constexpr float kSeaLevel = -0.9f;
/// Beyond the fog, from wherever a camera can be.
constexpr float kSeaHalfSize = 220;

struct Ornament {
    std::string_view model;
    float x, z;
    float degrees = 0;
};

/// Clear of the field, which is a diamond 34 wide from z = 0 to z = 54, and of the plaza.
constexpr Ornament kOrnaments[] = {
    {"sea/lilies", -4.6f, -1},       {"sea/lily_pad", 4.2f, -0.8f, 70}, {"sea/rocks", 7.6f, 1.8f},
    {"sea/islet", -9.4f, 3.4f},      {"sea/lilies", 10.2f, 7.4f, 140},  {"sea/pine_islet", 14.4f, 11.6f},
    {"sea/rocks", -13, 12, 90},      {"sea/lily_pad", -15.6f, 17.5f},   {"sea/islet", 20.6f, 21, 160},
    {"sea/pine_islet", -21.6f, 25},  {"sea/lilies", 19.6f, 30.5f},      {"sea/rocks", -17.4f, 34.5f, 200},
    {"sea/islet", 15.6f, 41, 80},    {"sea/lilies", -12.4f, 42.6f, 40}, {"sea/pine_islet", -9.6f, 50.6f},
    {"sea/rocks", 8.4f, 49.6f, 30},  {"sea/lily_pad", 4.8f, 55.4f},     {"sea/islet", -3.4f, 61.5f, 250},
    {"sea/pine_islet", 6.6f, 64},    {"sea/rocks", -11.4f, -9, 150},    {"sea/lilies", 10.8f, -10.4f, 260},
    {"sea/lily_pad", -5.2f, -14.2f}, {"sea/islet", 4.6f, -17, 300},     {"sea/pine_islet", 15.4f, -3},
    {"sea/islet", -16.4f, -4, 120},  {"sea/lilies", -2.6f, -18.4f, 90},
};

/// On the horizon of the third-person camera.
const Vec3 kClouds[] = {{-34, 9, 62}, {8, 12, 92},   {40, 8, 58},  {-46, 11, 12},
                        {48, 10, 4},  {-14, 9, -46}, {26, 12, -40}};

std::shared_ptr<const Mesh> Sheet() {
    Mesh mesh{.indices = {0, 1, 2, 2, 1, 3}};
    for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        mesh.vertices.push_back({.position = Vec3(corner.x, 0, corner.y) * kSeaHalfSize, .normal = kUp});
    }
    mesh.ComputeBounds();
    return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace

void BuildSea() {
    SceneObject& sea = SceneObject::Create("Sea");
    sea.GetTransform().SetPosition({0, kSeaLevel, 0});
    sea.Add<MeshRenderer>(Sheet(), Material::Load("water"));

    for (const Ornament& ornament : kOrnaments) {
        Transform& placed = AddMesh(sea, ornament.model, {ornament.x, 0, ornament.z}).GetTransform();
        placed.SetLocalRotation(Euler({0, ornament.degrees, 0}));
    }
    for (Vec3 place : kClouds) AddMesh(sea, "sea/cloud", place).GetTransform().SetLocalScale(3);
}
