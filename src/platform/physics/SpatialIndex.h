#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics/Volume.h"

/// Finds the volumes near a point with one look-up. The ground is cut into squares, repeating beyond the size of a
/// level, and each lists every volume within `kReach` of it.
class SpatialIndex {
public:
    static constexpr float kReach = 2.5f;

    void Rebuild(std::span<const Volume> volumes);
    /// Ascending indices into the volumes; at least all those within `kReach` of the point.
    std::span<const std::uint32_t> Near(Vec3 point) const;

private:
    /// Square i lists `entries` from `starts[i]` up to `starts[i + 1]`.
    std::vector<std::uint32_t> starts;
    std::vector<std::uint32_t> entries;
};
