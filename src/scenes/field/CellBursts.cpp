/*
 * Builds three one-shot particle bursts for a cell, each on a child object of its own a little
 * above the cell's origin. Each function sets up the look and motion in one block of settings and
 * returns the system, so that the caller can keep it and set it off. They emit everything in a
 * single burst within a tenth of a second, and differ in emitter shape, gravity and how the pieces
 * shrink.
 */
#include "platform/particles/ParticleSystem.h"
#include "scenes/Scenery.h"
#include "scenes/field/CellParts.h"
#include "scenes/kit/Palette.h"

// Two systems make up this burst: 12 shards that are thrown out and drop, and 14 sparkles that
// slow down in the air. Only the shards' system is returned; the sparkles sit on a child of the
// same object and are reached through it.
ParticleSystem& AddOpeningBurst(SceneObject& cell) {
    SceneObject& shards = AddChildAt(cell, "OpeningBurst", {0, 0.8f, 0});
    // A sparkle swells before it dies: one of size 0.8 that lives for 1 s starts at 0.32, is full
    // at 0.2 s and has shrunk to nothing at the end.
    shards.AddChild("Sparkles")
        .Add<ParticleSystem>(ParticleSettings{.sprite = "ui/sparkle",
                                              .duration = 0.1f,
                                              .burst = 14,
                                              .shape = EmitterShape::Dome,
                                              .radius = 0.5f,
                                              .lifetime = {0.6f, 1},
                                              .speed = {3, 6},
                                              .size = {0.5f, 0.95f},
                                              .color = Color::Hex(0xFFE066),
                                              .drag = 3.5f,
                                              .sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {1, 0}}});
    return shards.Add<ParticleSystem>(ParticleSettings{.sprite = "fx/shard",
                                                       .duration = 0.1f,
                                                       .burst = 12,
                                                       .shape = EmitterShape::Cone,
                                                       .radius = 0.4f,
                                                       .coneAngle = 45,
                                                       .lifetime = {0.7f, 0.95f},
                                                       .speed = {4.5f, 7},
                                                       .size = {0.35f, 0.6f},
                                                       .spin = {200, 480},
                                                       .color = kit::kCream,
                                                       .gravity = 14});
}

// Gravity is negative here, against the sign in the other two bursts, so the puffs drift up while
// the drag brakes their outward rush from the ring.
ParticleSystem& AddCloudBurst(SceneObject& cell) {
    return AddChildAt(cell, "CloudBurst", {0, 1.1f, -0.3f})
        .Add<ParticleSystem>(ParticleSettings{.sprite = "fx/puff",
                                              .duration = 0.1f,
                                              .burst = 9,
                                              .shape = EmitterShape::Ring,
                                              .radius = 1.1f,
                                              .lifetime = {0.45f, 0.7f},
                                              .speed = {2, 3.5f},
                                              .size = {1.1f, 1.7f},
                                              .spin = {20, 70},
                                              .gravity = -3,
                                              .drag = 4,
                                              .sizeOverLife = {{0, 1}, {0.3f, 0.95f}, {1, 0}}});
}

// The flat alpha curve keeps the pieces opaque to the end, so they go by shrinking alone: a piece
// of size 1 that lives for 0.8 s is down to 0.7 at 0.48 s and to 0 at 0.8 s. Gravity is the
// strongest of the three, to bring the fast pieces down within their short lives.
ParticleSystem& AddCombBurst(SceneObject& cell) {
    return AddChildAt(cell, "CombBurst", {0, 0.6f, 0})
        .Add<ParticleSystem>(ParticleSettings{.sprite = "fx/comb",
                                              .duration = 0.1f,
                                              .burst = 22,
                                              .shape = EmitterShape::Cone,
                                              .radius = 1.3f,
                                              .coneAngle = 32,
                                              .lifetime = {0.55f, 0.85f},
                                              .speed = {5, 9},
                                              .size = {0.6f, 1.1f},
                                              .spin = {90, 320},
                                              .gravity = 19,
                                              .sizeOverLife = {{0, 1}, {0.6f, 0.7f}, {1, 0}},
                                              .alphaOverLife = {{0, 1}, {1, 1}}});
}
