/*
 * Describes the particle effects of the bees as tables of settings, each turned into a child
 * object by `Add`. An effect made of two systems hangs the second under the first and returns the
 * first, so a caller holds one handle for the pair. Auras and the trail play as soon as they are
 * enabled; the others are handed back for the caller to start. Effects that also appear on the
 * screen take a `Setting`, which puts them on real time.
 */
#include "scenes/bees/BeeEffects.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "world/bees/BeeEnchantmentViewer.h"

namespace bees {
namespace {

constexpr Color kMagenta = Color::Hex(0xFF4FD8);
constexpr Color kCyan = Color::Hex(0x2FDCFF);
constexpr Color kOrange = Color::Hex(0xFF8A1F);
constexpr Color kPollen = Color::Hex(0xFFE45C);

// Sets both how long the whirl emits and, through the flash's lifetime, when the flash peaks, so
// the two stay together when it is changed.
constexpr float kTeleportSeconds = 1.5f;

// Size over life: nothing at birth, full at 30% of the life and nothing again at the end. The
// particle can then appear and vanish without any change in alpha.
Curve Twinkle() { return {{0, 0}, {0.3f, 1}, {1, 0}}; }

// Full alpha throughout, for particles whose size curve already takes them away.
Curve Solid() { return {{0, 1}, {1, 1}}; }

// `at` is relative to the parent. Settings that a caller doesn't name keep the defaults of
// `ParticleSettings`.
ParticleSystem& Add(SceneObject& parent, std::string name, ParticleSettings settings, Vec3 at = {}) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.GetTransform().SetLocalPosition(at);
    return object.Add<ParticleSystem>(std::move(settings));
}

SceneObject& AddAura(SceneObject& parent, std::string name, std::string sprite, Color color, Setting setting) {
    const bool realTime = setting == Setting::Screen;
    // A halo lives 1.6 seconds and a new one comes every 0.8, so two overlap, half a life apart.
    // As one fades in the other fades out: at a quarter and three quarters of their lives both
    // have alpha 0.5, and the sum stays at 1. Changing the duration or the lifetime alone would
    // make the glow pulse.
    SceneObject& aura = Add(parent, std::move(name),
                            {.sprite = "fx/halo",
                             .duration = 0.8f,
                             .looping = true,
                             .playOnEnable = true,
                             .realTime = realTime,
                             .space = Space::Local,
                             .burst = 1,
                             .lifetime = 1.6f,
                             .speed = 0,
                             .size = 2.1f,
                             .color = Lerp(color, kWhite, 0.15f),
                             .sizeOverLife = {{0, 0.8f}, {1, 1.05f}},
                             .alphaOverLife = {{0, 0}, {0.5f, 1}, {1, 0}}})
                            .GetObject();
    // The sparks have no speed of their own; the swirl carries them round the ring and the
    // negative gravity lifts them. At 7 a second and about 1.1 seconds of life, some 8 are alive
    // at once.
    Add(aura, "Sparks",
        {.sprite = std::move(sprite),
         .looping = true,
         .playOnEnable = true,
         .realTime = realTime,
         .space = Space::Local,
         .rate = 7,
         .shape = EmitterShape::Ring,
         .radius = 0.85f,
         .lifetime = {0.9f, 1.3f},
         .speed = 0,
         .size = {0.32f, 0.46f},
         .spin = {30, 120},
         .color = color,
         .secondColor = Lerp(color, kWhite, 0.55f),
         .gravity = -2.4f,
         .swirl = 150,
         .sizeOverLife = Twinkle(),
         .alphaOverLife = Solid()},
        {0, -0.3f, 0});
    // Built switched off. Halo and sparks both play on enable, so activating this one object
    // starts the whole aura.
    aura.SetActive(false);
    return aura;
}

}  // namespace

ParticleSystem& AddSmoke(SceneObject& parent, Setting setting) {
    // One burst of ten puffs that the strong drag soon slows. Being in local space, they travel
    // with the parent.
    return Add(parent, "Smoke",
               {.sprite = "fx/puff",
                .duration = 0.1f,
                .realTime = setting == Setting::Screen,
                .space = Space::Local,
                .burst = 10,
                .radius = 0.45f,
                .lifetime = {0.35f, 0.55f},
                .speed = {2, 3.2f},
                .size = {0.55f, 0.85f},
                .spin = {20, 90},
                .gravity = -1.5f,
                .drag = 5,
                .sizeOverLife = {{0, 0.8f}, {0.2f, 1}, {1, 0}},
                .alphaOverLife = Solid()});
}

void AddAuras(SceneObject& parent, BeeEnchantmentViewer& viewer, Setting setting) {
    // Each aura has its own spark shape as well as its own colour. The viewer receives all three
    // inactive.
    viewer.magentaAura = AddAura(parent, "MagentaAura", "fx/sparkle", kMagenta, setting);
    viewer.cyanAura = AddAura(parent, "CyanAura", "fx/shard", kCyan, setting);
    viewer.orangeAura = AddAura(parent, "OrangeAura", "fx/star", kOrange, setting);
}

ParticleSystem& AddSnoring(SceneObject& parent) {
    // One sprite every 0.7 seconds, each living 1.9, keeps two or three in the air, growing as
    // they rise. The child has the same name as that of `AddPollenMotes`, so a search by name
    // finds either kind.
    return Add(parent, "Idle",
               {.sprite = "fx/sleep",
                .duration = 0.7f,
                .looping = true,
                .burst = 1,
                .shape = EmitterShape::Cone,
                .coneAngle = 22,
                .lifetime = 1.9f,
                .speed = 1.3f,
                .size = 0.5f,
                .sizeOverLife = {{0, 0.2f}, {0.25f, 0.7f}, {1, 1}}},
               {0, 0.9f, 0});
}

ParticleSystem& AddPollenMotes(SceneObject& parent) {
    return Add(parent, "Idle",
               {.looping = true,
                .rate = 3,
                .radius = 0.5f,
                .lifetime = {0.9f, 1.3f},
                .speed = 0.3f,
                .size = {0.12f, 0.2f},
                .color = kPollen,
                .gravity = -0.9f,
                .sizeOverLife = Twinkle()});
}

ParticleSystem& AddArrival(SceneObject& parent, Color color) {
    // Stars fly up and outwards from a dome, then drag slows them and the positive gravity pulls
    // them down.
    ParticleSystem& stars = Add(parent, "Arrival",
                                {.sprite = "fx/star",
                                 .duration = 0.1f,
                                 .burst = 18,
                                 .shape = EmitterShape::Dome,
                                 .radius = 0.3f,
                                 .lifetime = {0.7f, 1.1f},
                                 .speed = {4, 6.5f},
                                 .size = {0.28f, 0.5f},
                                 .spin = {90, 300},
                                 .color = color,
                                 .secondColor = kWhite,
                                 .gravity = 4,
                                 .drag = 2.5f,
                                 .sizeOverLife = {{0, 0.5f}, {0.15f, 1}, {0.7f, 0.9f}, {1, 0}},
                                 .alphaOverLife = Solid()});
    // A single ring that spreads fast and then slows: from 0.68 across to 2.72 in the first 0.18
    // seconds, and to 3.4 by 0.45, when it has faded out.
    Add(stars.GetObject(), "Ring",
        {.sprite = "fx/ring",
         .duration = 0.1f,
         .burst = 1,
         .lifetime = 0.45f,
         .speed = 0,
         .size = 3.4f,
         .color = Lerp(color, kWhite, 0.6f),
         .sizeOverLife = {{0, 0.2f}, {0.4f, 0.8f}, {1, 1}},
         .alphaOverLife = {{0, 1}, {1, 0}}},
        {0, 0.4f, 0});
    return stars;
}

ParticleSystem& AddTeleport(SceneObject& parent, Color color) {
    // The negative speed draws the sparkles inwards while the swirl turns them and the negative
    // gravity lifts them, which makes a rising whirl. At 45 a second for 1.5 seconds, about 67 are
    // emitted.
    ParticleSystem& whirl = Add(parent, "Teleport",
                                {.sprite = "fx/sparkle",
                                 .duration = kTeleportSeconds,
                                 .space = Space::Local,
                                 .rate = 45,
                                 .shape = EmitterShape::Ring,
                                 .radius = 1.3f,
                                 .lifetime = {0.8f, 1.2f},
                                 .speed = -0.8f,
                                 .size = {0.3f, 0.55f},
                                 .spin = {60, 200},
                                 .color = color,
                                 .secondColor = kWhite,
                                 .gravity = -6,
                                 .swirl = 400,
                                 .sizeOverLife = Twinkle(),
                                 .alphaOverLife = Solid()},
                                {0, -0.6f, 0});
    // At its brightest in the moment in which the bee goes.
    Add(whirl.GetObject(), "Flash",
        {.sprite = "fx/glow",
         .duration = 0.1f,
         .space = Space::Local,
         .burst = 3,
         .lifetime = kTeleportSeconds / 0.75f,
         .speed = 0,
         .size = 3.6f,
         .color = Lerp(color, kWhite, 0.75f),
         .sizeOverLife = {{0, 0.4f}, {0.75f, 1}, {1, 0.1f}},
         .alphaOverLife = {{0, 0}, {0.5f, 0.2f}, {0.75f, 1}, {1, 0}}},
        {0, 1.1f, 0});
    // The flash is a child of the whirl. It lives 1.5 / 0.75 = 2 seconds and is brightest at 0.75
    // of that, 1.5 seconds in, just as the whirl stops emitting. The 0.75 in its lifetime and in
    // both its curves must change together.
    return whirl;
}

void AddTrail(SceneObject& parent, Color color) {
    // Unlike the auras, this doesn't ask for local space: the sparkles have to stay where the bee
    // has been. They start 0.6 behind it, as a bee faces along its positive z axis. Nothing is
    // returned, because the trail runs whenever its object is enabled.
    Add(parent, "Trail",
        {.sprite = "fx/sparkle",
         .looping = true,
         .playOnEnable = true,
         .rate = 26,
         .radius = 0.3f,
         .lifetime = {0.4f, 0.7f},
         .speed = 0.4f,
         .size = {0.25f, 0.42f},
         .spin = {60, 180},
         .color = color,
         .secondColor = kWhite,
         .sizeOverLife = {{0, 1}, {1, 0}},
         .alphaOverLife = Solid()},
        {0, 0, -0.6f});
}

}  // namespace bees
