#pragma once

#include <optional>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Curve.h"
#include "platform/core/Math.h"
#include "platform/scene/Transform.h"

/// A value that each particle draws for itself: `{2, 4}`, or just `3`.
struct Between {
    constexpr Between(float value) : min(value), max(value) {}
    constexpr Between(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

/// Where particles start, and which way they leave. Up is the emitter's own.
enum class EmitterShape {
    Sphere,  ///< Within the radius; outwards.
    Dome,    ///< The upper half of the sphere.
    Cone,    ///< On a level disc; upwards, leaning out by up to `coneAngle`.
    Ring,    ///< On a level circle; outwards.
};

/// How an effect looks. Times are in seconds and lengths in the emitter's units, so an effect scales with its object.
struct ParticleSettings {
    /// A sprite's name, as for an interface image. Particles face the camera.
    std::string sprite = "fx/dot";
    /// Adds light instead of covering what is behind.
    bool additive = false;

    /// For how long `rate` emits, and how often a looping effect repeats its burst.
    float duration = 1;
    bool looping = false;
    bool playOnEnable = false;
    /// Runs on while the game is frozen.
    bool realTime = false;
    float simulationSpeed = 1;
    /// Local particles move with the emitter; those in world space stay behind.
    Space space = Space::World;

    /// Particles at the start, and then each second.
    int burst = 0;
    float rate = 0;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    /// In degrees.
    float coneAngle = 25;

    Between lifetime = 1;
    /// A negative speed draws particles inwards.
    Between speed = 1;
    Between size = 0.3f;
    /// In degrees a second, either way round. Particles that spin start at any angle; the others stand upright.
    Between spin = 0;
    Color color = kWhite;
    /// When set, each particle takes a colour between the two.
    std::optional<Color> secondColor;

    /// Downward acceleration; negative lifts.
    float gravity = 0;
    /// The rate at which speed is lost, per second.
    float drag = 0;
    /// In degrees a second round the emitter's upright axis.
    float swirl = 0;

    /// Factors over a particle's life from 0 to 1.
    Curve sizeOverLife = {{0, 1}, {1, 1}};
    Curve alphaOverLife = {{0, 1}, {0.6f, 1}, {1, 0}};
};
