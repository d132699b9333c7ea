#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/core/Color.h"

/// What makes one world look unlike the last. The names are those of materials and models.
struct WorldLook {
    std::string_view ground, comb;
    /// An opened cell and an undiscovered one.
    std::string_view tile, mist;
    /// What lies about on the plaza, as it does on the tile.
    std::string_view litter;
    Color deepWater, shallowWater;
    /// The sky at the horizon, which distant things fade to, and overhead.
    Color haze, zenith;
    /// Sunlight, and the soft light from above.
    Color sun, skyLight;
    /// What may stand on a cell. The first two are trees, and the plaza and the islets are planted with them too.
    std::array<std::string_view, 5> props;
    /// What drifts on the sea.
    std::string_view flotsam;

    /// In the order of the worlds, round and round.
    static std::span<const WorldLook> All();
    /// Not while the level scene is being built: the save has not been read by then.
    static const WorldLook& Current();
};
