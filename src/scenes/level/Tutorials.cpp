/*
 * Builds the guidance for new players: the arrow and pointer of the first flight, and one tour for
 * each of the two buildings. Targets, ground arrows and bouncing pointers come from shared
 * helpers, and `BuildFirstPlay` and `BuildTour` wire them into the tutorial components.
 * `BuildTutorials` stores the results in the game mode and links the tours to each other. It reads
 * the field, the player's mover and both doors, which must be set by then.
 */
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/tutorials/EnchantTutorial.h"
#include "progression/tutorials/MergeTutorial.h"
#include "progression/tutorials/RotateArrowTutorial.h"
#include "progression/tutorials/Tutorial.h"
#include "scenes/Binding.h"
#include "scenes/Scenery.h"
#include "scenes/level/Level.h"
#include "world/bees/AgentMover.h"
#include "world/field/Cell.h"
#include "world/field/Field.h"
#include "world/level/CameraFollow.h"
#include "world/level/GameMode.h"
#include "world/level/TriggerEvent.h"

namespace {

constexpr float kArrowWidth = 0.9f;

// Of a pointer's tip above the ground.
constexpr float kOverFlower = 1.2f;
constexpr float kOverClosedCell = 2;
constexpr float kOverHive = 2.8f;
constexpr float kOverBuilding = 3.3f;

/// Glides to the tip, the only child, of whatever an arrow points at.
class TargetFollower final : public Component {
public:
    explicit TargetFollower(RotateArrowTutorial& arrow) : arrow(arrow) {}

private:
    // Child 0 has to exist, which `AddTarget` sees to. The arrow also needs a target before the
    // follower first runs, and `BuildFirstPlay` itself sets none.
    Vec3 Tip() const { return arrow->target->GetObject().Child(0).GetTransform().Position(); }

    // Jumps there without a glide, since the pointer is created at the tutorial's origin and would
    // otherwise sweep in from it.
    void OnStart() override { GetTransform().SetPosition(Tip()); }
    void OnUpdate() override {
        constexpr float kSharePerSecond = 7;
        // Covers a share of the remaining way, so the pointer slows as it comes near: at 60 frames
        // a second about 7 / 60 = 0.12 of it per frame.
        GetTransform().SetPosition(Lerp(GetTransform().Position(), Tip(), kSharePerSecond * Time::Delta()));
    }

    Ref<RotateArrowTutorial> arrow;
};

Transform& PlayerOf(const Level& level) { return level.mode.PlayerMover->GetTransform(); }

/// A level strip from the origin to z = 1, with u running along it.
std::shared_ptr<const Mesh> ArrowStrip() {
    auto mesh = std::make_shared<Mesh>();
    for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // u becomes z and v becomes x, centred: (0, 0) lands at x = -0.45, z = 0 and (1, 1) at x =
        // 0.45, z = 1. As the strip is one unit long, its z scale equals its length.
        mesh->vertices.push_back({.position = {(uv.y - 0.5f) * kArrowWidth, 0, uv.x}, .normal = kUp, .uv = uv});
    }
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->ComputeBounds();
    return mesh;
}

RotateArrowTutorial& AddGroundArrow(SceneObject& parent, Transform& player, Color tint) {
    auto& arrow = parent.AddChild("GroundArrow").Add<RotateArrowTutorial>();
    // At the height of the bee's root it just clears the closed cells.
    SceneObject& strip = arrow.GetObject().AddChild("Strip");
    strip.Add<MeshRenderer>(ArrowStrip(), Material::Load("guide_arrow")).tint = tint;
    arrow.Arrow = strip.GetTransform();
    arrow.copyPosition = player;
    return arrow;
}

/// Inactive. It bounces within the object that is answered, which is free to be moved and scaled.
SceneObject& AddPointer(SceneObject& parent, Vec3 tip) {
    SceneObject& pointer = AddChildAt(parent, "Pointer", tip);
    AddLoop(AddMesh(pointer, "pointer").GetObject(), [](float seconds, Animator::PartPose& pose) {
        const float height = std::abs(std::sin(4 * seconds));
        // Squashes only in the lowest quarter of the bounce: 0.14 at height 0, 0.07 at 0.125 and
        // nothing from 0.25 up.
        const float squash = 0.14f * (1 - Clamp01(4 * height));
        pose.offset.y = 0.8f * height;
        pose.scale = {1 + squash, 1 - squash, 1 - squash};
    });
    pointer.SetActive(false);
    return pointer;
}

/// Level with the bee, so that an arrow measures its way along the ground.
Transform& AddTarget(SceneObject& parent, Vec3 place, float tipHeight) {
    SceneObject& target = AddChildAt(parent, "Target", place + kUp * bees::kRootHeight);
    // The target already stands at the height of the bee's root, so that part is taken off again.
    // The tip thus ends up exactly `tipHeight` above `place`.
    AddChildAt(target, "Tip", kUp * (tipHeight - bees::kRootHeight));
    return target.GetTransform();
}

/// Tells a new player which bee is theirs, until they have picked a flower with it.
void AddRingUnderBee(RotateArrowTutorial& arrow) {
    // Being a child of the arrow's object, the ring moves with it and stays hidden while it is
    // inactive.
    SceneObject& ring = AddChildAt(arrow.GetObject(), "Ring", kUp * 0.02f);
    ring.GetTransform().SetLocalRotation(Euler({90, 0, 0}));
    arrow.sprite = ring.Add<SpriteRenderer>();
    arrow.sprite->sprite = Sprite::Load("fx/ring");
    arrow.sprite->size = Vec2(2.4f);
    AddLoop(ring, [](float seconds, Animator::PartPose& pose) { pose.scale = Vec3(1 + 0.1f * std::sin(5 * seconds)); });
    // The event belongs to the class and not to one cell, so a flower picked anywhere on the field
    // counts.
    Cell::OnFlowerPicked.Subscribe(arrow, [&arrow] { arrow.TurnOnArrow(false); });
}

Tutorial& BuildFirstPlay(const Level& level) {
    SceneObject& root = SceneObject::Create("Tutorial");
    auto& tutorial = root.Add<Tutorial>();
    const Field& field = *level.mode.field;
    const auto shape = field.BoardShape();
    // `index` counts along the row, and the entry found there is the position that the field
    // understands. The calls below need at least two cells in each of rows 1 and 2.
    const auto cell = [&](int row, int index) {
        return field.GetTransform().TransformPoint(field.LocalPositionOf({row, shape[row][index]}));
    };
    tutorial.firstFlower = AddTarget(root, cell(1, 0), kOverFlower);
    tutorial.secondFlower = AddTarget(root, cell(1, 1), kOverFlower);
    tutorial.beeBase = AddTarget(root, Places::kHive, kOverHive);
    tutorial.firstClosed = AddTarget(root, cell(2, 1), kOverClosedCell);

    RotateArrowTutorial& arrow = AddGroundArrow(root, PlayerOf(level), kWhite);
    arrow.GetObject().SetActive(false);
    AddRingUnderBee(arrow);
    tutorial.Arrow = arrow;

    SceneObject& pointer = AddPointer(root, {});
    pointer.Add<TargetFollower>(arrow);
    // The pointer is the arrow's sibling, so it can glide on its own without inheriting the
    // arrow's movement. This binding ties its visibility to the arrow instead.
    arrow.GetObject().Add<Binding>().ShowAlong(pointer);
    return tutorial;
}

SceneObject& AddTourRig(SceneObject& parent, Transform& player) {
    SceneObject& pivot = parent.AddChild("CameraPivot");
    SceneObject& rig = pivot.AddChild("Rig");
    // The follower moves the rig inside the pivot, so the pivot can be handed to the tour and
    // switched as a whole.
    rig.Add<CameraFollow>().player = player;
    AddTopDownCamera(rig).priority = 1;
    pivot.SetActive(false);
    return pivot;
}

// `Tour` can be any component that has the fields set here; both tours share this code without a
// cast.
template <class Tour>
Tour& BuildTour(const Level& level, std::string name, const SceneObject& building, Color arrowTint) {
    SceneObject& root = SceneObject::Create(std::move(name));
    const Vec3 place = building.GetTransform().Position();
    Tour& tour = root.Add<Tour>();
    // Grows from nothing to 1.2, dips to 0.95, rises to 1.04 and settles at 1, so the guide pops
    // up with a wobble.
    tour.scaleWithCurve = {{0, 0}, {0.35f, 1.2f}, {0.55f, 0.95f}, {0.75f, 1.04f}, {1, 1}};
    tour.CameraPivot = AddTourRig(root, PlayerOf(level));
    // Despite the field's name this is the pointer over `building`, so in the enchant tour it
    // stands over the enchant building.
    tour.arrowOnMergeBuilding = AddPointer(root, place + kUp * kOverBuilding);

    // The arrow sets its own scale, so the tour scales a holder.
    SceneObject& guide = root.AddChild("Guide");
    // The target hangs on the root and not on the guide, or scaling the guide would shift the
    // point aimed at.
    AddGroundArrow(guide, PlayerOf(level), arrowTint).target = AddTarget(root, place, kOverBuilding);
    guide.SetActive(false);
    tour.ArrowFollowToBuilding = guide;
    return tour;
}

}  // namespace

void BuildTutorials(Level& level) {
    GameMode& mode = level.mode;
    mode.tutorial = BuildFirstPlay(level);

    SceneObject& merge = level.mergeDoor->GetObject();
    SceneObject& enchant = level.enchantDoor->GetObject();
    mode.MergeTutorial = BuildTour<MergeTutorial>(level, "MergeTutorial", merge, Color::Hex(0xFFB060));
    mode.MergeTutorial->MergeBuilding = merge;
    mode.EnchantTutorial = BuildTour<EnchantTutorial>(level, "EnchantTutorial", enchant, Color::Hex(0xE090FF));
    mode.EnchantTutorial->EnchantBuilding = enchant;
    // Each tour refers to the other, so the links can only be made once both exist.
    mode.MergeTutorial->otherTour = mode.EnchantTutorial;
    mode.EnchantTutorial->otherTour = mode.MergeTutorial;
}
