/*
 * Builds what may come to stand on a field cell besides flower and comb: the chest, three offer
 * markers, the second base in its locked and open forms, and the portal. AddFixtures runs once per
 * cell and only hangs hidden children on it, keeping a reference to each. The furnish functions
 * run later, when a part is first shown, and receive a fresh content object below that part. The
 * open base also switches the cell's own collider, so that collider must be on the cell before
 * AddFixtures is called.
 */
#include "platform/model/Models.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/Binding.h"
#include "scenes/Scenery.h"
#include "scenes/WorldLabels.h"
#include "scenes/field/CellParts.h"
#include "world/bees/BeeBase.h"
#include "world/bees/PortableBeeBaseMovement.h"
#include "world/field/Cell.h"
#include "world/level/Portal.h"

namespace {

/// The glitter that tells a player that there is something to be had.
void AddGlitter(SceneObject& parent, Color color) {
    // Five sparkles a second, each living 1 to 1.4 seconds, keep about six in the air. Their size
    // starts and ends at zero, so none pops in or out.
    AddChildAt(parent, "Glitter", {0, 0.4f, 0})
        .Add<ParticleSystem>(ParticleSettings{.sprite = "ui/sparkle",
                                              .looping = true,
                                              .playOnEnable = true,
                                              .rate = 5,
                                              .shape = EmitterShape::Cone,
                                              .radius = 1,
                                              .coneAngle = 8,
                                              .lifetime = {1, 1.4f},
                                              .speed = {1, 1.7f},
                                              .size = {0.3f, 0.55f},
                                              .color = color,
                                              .sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}}});
}

void FurnishChest(SceneObject& root) {
    AddModel(root, "chest");
    // This scales the content, not the part above it, which carries the AppearTween of the pop.
    root.GetTransform().SetLocalScale(1.25f);
    AddShadow(root, 0.95f);
    AddLoop(*root.FindChild("Lid"), [](float seconds, auto& pose) {
        // Cutting off the sine's negative half keeps the lid shut for half of each 2.6 second
        // cycle. Squaring eases it open and shut: a sine of 0.5 gives 7 degrees, the peak 28.
        const float peek = std::max(0.0f, std::sin(seconds * 2.4f));
        pose.degrees.x = 28 * peek * peek;
    });
    AddGlitter(root, Color::Hex(0xFFE066));
}

Template::Builder OfferMarker(std::string_view model) {
    // The builder runs long after this call and the captured view owns no characters, so `model`
    // must refer to text that lives on, as a literal does.
    return [model](SceneObject& root) {
        AddModel(root, model);
        root.GetTransform().SetLocalScale(1.25f);
        AddShadow(root, 1.1f);
        AddLoop(*root.FindChild("Icon"), [](float seconds, auto& pose) {
            // The added 0.14 keeps the bob between 0 and 0.28, so the icon never sinks below its
            // resting place. Bob and turn have different periods, about 2.1 and 3.7 seconds, and
            // drift out of step.
            pose.offset.y = 0.14f + 0.14f * std::sin(seconds * 3);
            pose.degrees.y = 22 * std::sin(seconds * 1.7f);
        });
        AddGlitter(root, kWhite);
    };
}

// Only a look, with no BeeBase or collider of its own; the cell's collider stays on while it
// stands there.
void FurnishLockedBase(SceneObject& root) {
    AddModel(root, "buildings/second_base_locked");
    AddShadow(root, 1.4f);
    AddGlitter(root, kWhite);
}

PortableBeeBaseMovement& AddCart(SceneObject& base) {
    SceneObject& cart = AddChildAt(base, "Cart", {1.05f, 0, -0.55f});
    AddMesh(cart, "buildings/cart");
    AddShadow(cart, 0.5f);
    auto& movement = cart.Add<PortableBeeBaseMovement>();
    // The load is a mesh apart from the cart's, so the movement can show or hide it without
    // touching the cart.
    movement.cartFilled = AddMesh(cart, "buildings/cart_load").GetObject();
    movement.particles = cart.AddChild("Drips").Add<ParticleSystem>(ParticleSettings{.duration = 2.4f,
                                                                                     .rate = 12,
                                                                                     .radius = 0.25f,
                                                                                     .lifetime = 0.6f,
                                                                                     .speed = 0.3f,
                                                                                     .size = {0.2f, 0.32f},
                                                                                     .color = Color::Hex(0xFFB81F),
                                                                                     .gravity = 6});
    return movement;
}

void FurnishSecondBase(SceneObject& root) {
    AddModel(root, "buildings/second_base");
    AddShadow(root, 1.4f);
    // Small, so that a bee at a flower next door is not at the base.
    root.Add<Collider>(ColliderShape::Sphere(0.1f, {0, 0.58f, 0}));
    auto& base = root.Add<BeeBase>();
    base.isPorable = true;
    AddRateSign(base, {0, 0.1f, -1.5f});
    // The cart is built here, inside the call, and is both the subscriber and the object on which
    // FlyToBase runs at each delivery.
    base.PollenDelivered.Subscribe(AddCart(root), &PortableBeeBaseMovement::FlyToBase);
}

/// Rings of light that the portal draws in.
void AddPortalLight(SceneObject& portal) {
    // A ring is born every 0.8 seconds and lives 1.6, so two overlap, the younger half a life
    // behind. With no speed they stay in place and shrink from size 5 to 1.5, brightest at 0.64
    // seconds.
    AddChildAt(portal, "Light", {0, 2, -0.5f})
        .Add<ParticleSystem>(ParticleSettings{.sprite = "fx/halo",
                                              .duration = 0.8f,
                                              .looping = true,
                                              .playOnEnable = true,
                                              .burst = 1,
                                              .lifetime = 1.6f,
                                              .speed = 0,
                                              .size = 5,
                                              .color = Color::Hex(0xE4D0FF),
                                              .sizeOverLife = {{0, 1}, {1, 0.3f}},
                                              .alphaOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}});
}

void FurnishPortal(SceneObject& root) {
    AddModel(root, "buildings/portal");
    AddPortalLight(root);
    AddShadow(root, 1.5f);
    // The angle grows with time instead of swinging, which gives a full turn about every 2.6
    // seconds.
    AddLoop(*root.FindChild("Swirl"), [](float seconds, auto& pose) { pose.degrees.z = -140 * seconds; });
    root.Add<Collider>(ColliderShape::Sphere(0.75f, {0, 0.58f, 0})).isTrigger = true;
    root.Add<Portal>();
    AddGlitter(root, Color::Hex(0xD9B8FF));
}

}  // namespace

void AddFixtures(Cell& cell) {
    SceneObject& root = cell.GetObject();
    cell.Chest = AddHiddenPart(root, "Chest", FurnishChest);
    cell.OfferHoneyX3 = AddHiddenPart(root, "HoneyMarker", OfferMarker("offers/honey"));
    cell.OfferGoldenFlower = AddHiddenPart(root, "GoldenFlowerMarker", OfferMarker("offers/golden_flower"));
    cell.OfferSuperBee = AddHiddenPart(root, "SuperBeeMarker", OfferMarker("offers/super_bee"));
    cell.UnactivePortableBeeBase = AddHiddenPart(root, "LockedBase", FurnishLockedBase);
    cell.PortableBeeBase = AddHiddenPart(root, "SecondBase", FurnishSecondBase);
    // A bee takes the nearest cell in reach, so the open base's cell would keep it from the closed ones around it.
    auto& reach = root.Require<Collider>();
    // This Binding sits on the part itself, which exists from the start, so it can be subscribed
    // to before the base's content is built.
    auto& secondBase = cell.PortableBeeBase->Require<Binding>();
    // While the base is shown, only its own sphere of radius 0.1 is left here in place of the
    // cell's 1.45. Hiding the base must bring the cell's back, so the two handlers belong
    // together.
    secondBase.Enabled.Subscribe(reach, [&reach] { reach.SetEnabled(false); });
    secondBase.Disabled.Subscribe(reach, [&reach] { reach.SetEnabled(true); });
    cell.Portal = AddHiddenPart(root, "Portal", FurnishPortal);
}
