/*
 * Builds what can stand on a cell: a flower on its bed, a crystal cluster on its bed, and a prop.
 * The flower and the crystal are made once, hidden, and their objects and particle systems are
 * stored in the cell, which can then show them without building anything. The prop is a template
 * of its own and is not tied to a cell here.
 */
#include <fmt/format.h>

#include "platform/model/Models.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/Binding.h"
#include "scenes/Scenery.h"
#include "scenes/WorldLook.h"
#include "scenes/field/CellParts.h"
#include "world/field/AppearTween.h"
#include "world/field/Cell.h"
#include "world/field/JellyBumpReceiver.h"
#include "world/field/PickFlowerColor.h"
#include "world/field/Props.h"

namespace {

/// Of the models flowers/0, flowers/1 and so on.
constexpr Color kPetalColors[] = {Color::Hex(0xFFFFFF), Color::Hex(0xFF5A44), Color::Hex(0xB484FF),
                                  Color::Hex(0xFF86BC), Color::Hex(0x3F9CFF), Color::Hex(0xFF7A14),
                                  Color::Hex(0xFF5CAA)};

constexpr std::string_view kBeds[] = {"flowers/beds/sprout", "flowers/beds/clover", "flowers/beds/buds"};

constexpr float kPropScale = 1.3f;
/// Narrow enough for a bee to pass on either side, even between two closed cells.
constexpr float kPropRadius = 0.35f;

// Shared by flower and crystal, which differ only in sprite and colour. The burst hangs on the
// parent it is given, so that parent has to be active for it to be seen.
ParticleSystem& AddPickBurst(SceneObject& parent, std::string sprite, Color color) {
    return AddChildAt(parent, "PickBurst", {0, 0.8f, 0})
        .Add<ParticleSystem>(ParticleSettings{.sprite = std::move(sprite),
                                              .duration = 0.1f,
                                              .burst = 8,
                                              .shape = EmitterShape::Cone,
                                              .radius = 0.35f,
                                              .coneAngle = 60,
                                              .lifetime = {0.6f, 0.9f},
                                              .speed = {3, 4.6f},
                                              .size = {0.3f, 0.46f},
                                              .spin = {120, 320},
                                              .color = color,
                                              .gravity = 5,
                                              .drag = 2});
}

MeshRenderer& AddBloom(SceneObject& flower, std::string_view model) {
    MeshRenderer& bloom = AddMesh(flower, model);
    bloom.GetObject().Add<JellyBumpReceiver>();
    AddPop(bloom.GetObject());
    return bloom;
}

/// What stays when the flower has been picked.
void AddBed(SceneObject& stand) {
    auto& bed = stand.AddChild("Bed").Add<MeshRenderer>();
    bed.GetObject().Add<Binding>().Created.Subscribe(bed, [&bed] {
        // Read when `Created` fires and not while the stand is being built, because the quirk is
        // taken from the bed's transform.
        const unsigned quirk = QuirkOf(bed.GetTransform());
        bed.mesh = Models::LoadMesh(kBeds[quirk % std::size(kBeds)]);
        // Dividing by 7 first keeps the turn from being tied to the choice of bed: a quirk of 100
        // gives bed 1, the clover, and 100 / 7 = 14 degrees.
        bed.GetTransform().SetLocalRotation(Euler({0, static_cast<float>(quirk / 7 % 360), 0}));
    });
}

}  // namespace

void AddFlower(Cell& cell) {
    SceneObject& stand = cell.GetObject().AddChild("FlowerStand");
    stand.SetActive(false);
    AddBed(stand);
    SceneObject& flower = stand.AddChild("Flower");
    AddShadow(flower, 0.65f);

    auto& color = stand.Add<PickFlowerColor>();
    for (Color petals : kPetalColors) {
        // The size before the push is the number of the next model, so the first colour goes with
        // flowers/0 and the seventh with flowers/6. Both lists grow together and must stay equally
        // long, as an index into one is an index into the other.
        color.meshes.push_back(Models::LoadMesh(fmt::format("flowers/{}", color.meshes.size())));
        color.ColorsForParticles.push_back(petals);
    }
    color.meshFilter = AddBloom(flower, "flowers/0");
    color.goldenFlower = AddBloom(flower, "flowers/golden").GetObject();
    color.goldenFlowerColor = Color::Hex(0xFFC814);
    // On the stand beside the bed, not on the flower, so that hiding or shrinking the flower
    // leaves the burst alone.
    color.leafParticles = AddPickBurst(stand, "fx/petal", kWhite);

    cell.FlowerStand = stand;
    cell.Flower = flower;
    // The same system that the colour component holds, so a colour set there also shows in the
    // bursts that the cell plays.
    cell.flowerParticleSystem = color.leafParticles;
}

void AddCrystal(Cell& cell) {
    // The bed lies beside the cluster, which shrinks as it is picked, and comes and goes with it.
    SceneObject& bed = AddMesh(cell.GetObject(), "crystal/bed").GetObject();
    bed.SetActive(false);
    SceneObject& cluster = AddMesh(cell.GetObject(), "crystal/cluster").GetObject();
    cluster.SetActive(false);
    AddPop(cluster);
    cluster.Add<Binding>().ShowAlong(bed);

    cell.CrystalGO = cluster;
    // On the bed, since a child of the cluster would shrink along with it.
    cell.crystalParticleSystem = AddPickBurst(bed, "ui/sparkle", Color::Hex(0x9FE8FF));
}

Template PropTemplate() {
    return {"Prop", [](SceneObject& root) {
                root.Add<PickRandomProp>();
                root.Add<PropStuckUpdate>();
                AddShadow(root, 0.9f);
                AddPop(root).NavMeshObst = root.Add<NavObstacle>(NavShape::Cylinder(kPropRadius));
                SceneObject& choices = root.AddChild("Choices");
                // Scales the models alone. The shadow and the obstacle belong to the root and keep
                // the sizes given above.
                choices.GetTransform().SetLocalScale(kPropScale);
                for (std::string_view prop : WorldLook::Current().props) {
                    // Every choice starts hidden, so a prop shows nothing until one of them is
                    // switched on.
                    AddMesh(choices, prop).GetObject().SetActive(false);
                }
            }};
}
