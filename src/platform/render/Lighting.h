#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

/// The light that a camera sees its scene in. The default is a sunny late morning.
struct Lighting {
    /// Towards the sun, at any length: in the world, or on a stage relative to the camera, so that a model shown
    /// from any side is lit from the front.
    Vec3 sunDirection{-0.5f, 0.8f, -0.42f};
    Color sun{0.46f, 0.40f, 0.27f, 1};
    /// The soft light on what faces up, and on what faces down.
    Color sky{0.64f, 0.68f, 0.78f, 1};
    Color ground{0.60f, 0.52f, 0.52f, 1};
    /// Added where a surface turns away from the eye.
    Color rim{0.30f, 0.28f, 0.22f, 1};

    /// What distant things fade to, between the two distances from the camera.
    Color fog = Color::Hex(0xC4ECF7);
    float fogStart = 45;
    float fogEnd = 110;
};
