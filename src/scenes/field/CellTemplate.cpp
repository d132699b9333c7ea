#include "platform/model/Models.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Label.h"
#include "scenes/Binding.h"
#include "scenes/Scenery.h"
#include "scenes/WorldLabels.h"
#include "scenes/WorldLook.h"
#include "scenes/field/CellParts.h"
#include "world/field/AppearTween.h"
#include "world/field/Cell.h"
#include "world/field/Field.h"

namespace {

/// A bee that a closed cell's wall has stopped must still reach this, even at a corner, and one in the middle of a
/// neighbour must not.
const ColliderShape kReach = ColliderShape::Sphere(1.45f, {0, 0.58f, 0});

/// Widened by a bee's radius, the walls of two closed cells still overlap. A bee at the wall is just too far from the
/// middle of its own cell for a chest or a locked base there to take its attention.
constexpr float kWallRadius = 1.41f;

/// The price stands on top of a closed cell, and in front of an egg.
const Vec3 kPriceOnComb{0, 0.62f, -0.12f}, kPriceOnGround{0, 0.2f, -1.25f};

/// `degrees` is the side's direction from the centre, clockwise from +z.
SceneObject& AddFence(SceneObject& cell, std::string name, float degrees) {
    constexpr float kFromCentre = 1.48f;
    // The obstacle lies on the very edge, so that there is room to pass between it and a prop.
    const Vec3 toEdge{0, 0, 0.2f};

    SceneObject& fence = AddChildAt(cell, std::move(name), Euler({0, degrees, 0}) * kForward * kFromCentre);
    fence.GetTransform().SetLocalRotation(Euler({0, degrees, 0}));
    fence.SetActive(false);
    fence.Add<MeshRenderer>(Models::LoadMesh("fence"));
    AddPop(fence).NavMeshObst = fence.Add<NavObstacle>(NavShape::Box(Field::cellSize, 0.2f), toEdge);
    return fence;
}

void AddFences(Cell& cell) {
    SceneObject& root = cell.GetObject();
    cell.FenceFR = AddFence(root, "FenceFR", 30);
    cell.FenceR = AddFence(root, "FenceR", 90);
    cell.FenceBR = AddFence(root, "FenceBR", 150);
    cell.FenceBL = AddFence(root, "FenceBL", 210);
    cell.FenceL = AddFence(root, "FenceL", 270);
    cell.FenceFL = AddFence(root, "FenceFL", 330);
}

/// Turns the hexagon by some sixths and shades its grass a little, which makes a patchwork of the field.
void Vary(MeshRenderer& hexagon) {
    constexpr Color kPatches[] = {kWhite, Color::Hex(0xF6F6F4), Color::Hex(0xECECE8), Color::Hex(0xFFFAEC),
                                  Color::Hex(0xF4F2EA)};
    const unsigned quirk = QuirkOf(hexagon.GetTransform());
    hexagon.GetTransform().SetLocalRotation(Euler({0, 60 * static_cast<float>(quirk % 6), 0}));
    hexagon.tint = kPatches[quirk % std::size(kPatches)];
}

void AddHexagon(Cell& cell) {
    SceneObject& root = cell.GetObject();
    const WorldLook& look = WorldLook::Current();
    cell.HexMeshFilter = AddMesh(root, look.mist);
    // The comb of a closed cell has a material of its own, so the hexagon under it draws nothing.
    cell.Meshes = {Models::LoadMesh(look.tile), Models::LoadMesh(look.mist), nullptr};

    MeshRenderer& comb = AddMesh(root, "hex/closed");
    SceneObject& closed = comb.GetObject();
    closed.SetActive(false);
    AddPop(closed).NavMeshObst = closed.Add<NavObstacle>(NavShape::Hexagon(kWallRadius));
    cell.ClosedNavMeshObstGO = closed;
    UseWorldPalette(cell.HexMeshFilter->GetObject(), *cell.HexMeshFilter, &comb);
    root.Add<Binding>().Created.Subscribe(cell, [&cell] { Vary(*cell.HexMeshFilter); });

    auto& shown = closed.Add<Binding>();
    ParticleSystem& cloud = AddCloudBurst(root);
    ParticleSystem& wax = AddCombBurst(root);
    shown.Enabled.Subscribe(cloud, [&cloud] { cloud.Play(); });
    shown.Disabled.Subscribe(wax, [&wax] { wax.Play(); });
}

void AddLabels(Cell& cell) {
    SceneObject& root = cell.GetObject();
    cell.healthText = AddWorldLabel(root, "Price", kPriceOnGround, 23);
    AddPop(cell.healthText->GetObject());
    cell.EndEggHealthText = AddWorldLabel(root, "EndEggPrice", {0, 4.9f, 0}, 34);

    Transform& price = cell.healthText->GetObject().Parent()->GetTransform();
    auto& comb = cell.ClosedNavMeshObstGO->Add<Binding>();
    comb.Enabled.Subscribe(price, [&price] { price.SetLocalPosition(kPriceOnComb); });
    comb.Disabled.Subscribe(price, [&price] { price.SetLocalPosition(kPriceOnGround); });
}

void BuildCell(SceneObject& root) {
    auto& cell = root.Add<Cell>();
    root.Add<Collider>(kReach);
    // A cell that rises out of the mist starts nearly as wide as it ends, or the sea would show through.
    root.Add<AppearTween>().scaleWithCurve = {{0, 0.9f}, {0.18f, 1.1f}, {0.34f, 0.97f}, {0.5f, 1}, {1, 1}};

    AddHexagon(cell);
    AddLabels(cell);
    AddFences(cell);
    AddFlower(cell);
    AddCrystal(cell);
    AddFixtures(cell);
    cell.RandomProp = PropTemplate();
    cell.Egg = EggTemplate();
    cell.TransparentEndEgg = AddHiddenPart(root, "EndEggAhead", FurnishEndEggAhead);
    cell.EggOpenEffect = AddOpeningBurst(root);
}

}  // namespace

Template CellTemplate() { return {"Cell", BuildCell}; }

AppearTween& AddPop(SceneObject& object) {
    auto& pop = object.Add<AppearTween>();
    pop.scaleWithCurve = {{0, 0}, {0.24f, 1.18f}, {0.42f, 0.93f}, {0.6f, 1.03f}, {0.78f, 1}, {1, 1}};
    return pop;
}

unsigned QuirkOf(const Transform& thing) {
    const glm::ivec3 place(glm::round(thing.Position()));
    const unsigned mixed = static_cast<unsigned>(place.x * 7919 + place.z * 104729) * 2654435761u;
    return (mixed ^ mixed >> 15) * 2246822519u >> 12;
}

SceneObject& AddHiddenPart(SceneObject& cell, std::string name, Template::Builder furnish) {
    SceneObject& part = cell.AddChild(std::move(name));
    part.SetActive(false);
    AddPop(part);
    part.Add<Binding>().Created.Subscribe(
        part, [&part, content = Template("Content", std::move(furnish))] { content.Instantiate(&part); });
    return part;
}
