/*
 * Turns the surface's outlines into a grid of squares and keeps two layers apart: the ground,
 * fixed once the constructor has filled and then eroded it, and a count of obstacles per square
 * that Stamp raises and lowers. A square is open only with ground and a count of zero. Stamp also
 * marks the tiles it may have altered, and TakeChange clears a mark as it reports it.
 */
#include "platform/navigation/NavGrid.h"

#include <algorithm>
#include <limits>

namespace {

/// Closes the hairline cracks that rounding leaves between outlines that share a side.
constexpr float kSeam = 0.01f;

Rect ExtentOf(const NavSurface::Outline& outline) {
    Rect extent{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : outline) extent = {glm::min(extent.min, corner), glm::max(extent.max, corner)};
    return extent;
}

}  // namespace

NavGrid::NavGrid(const NavSurface& surface) : agentRadius(surface.agentRadius) {
    NavSurface::Outline corners;
    for (const auto& outline : surface.outlines) corners.insert(corners.end(), outline.begin(), outline.end());
    const Rect extent = corners.empty() ? Rect{} : ExtentOf(corners);

    // An empty rim gives the erosion an edge to start from on every side.
    origin = extent.min - kSquareSize;
    // A surface 10 wide takes 10.4 with its rims, which is 1.6 tiles and so becomes 2 tiles or 64
    // squares.
    const glm::ivec2 tiles(glm::ceil((extent.Size() + 2 * kSquareSize) / kTileSize));
    size = tiles * kSquaresPerTile;
    ground.resize(static_cast<std::size_t>(size.x) * size.y);
    obstacleCounts.resize(ground.size());
    changedTiles.assign(static_cast<std::size_t>(tiles.x) * tiles.y, true);

    for (const auto& outline : surface.outlines) Fill(outline);
    Erode();
}

glm::ivec2 NavGrid::SquareAt(Vec2 point) const {
    return glm::clamp(glm::floor((point - origin) / kSquareSize), Vec2(0), Vec2(size - 1));
}

void NavGrid::Fill(const NavSurface::Outline& outline) {
    const Rect extent = ExtentOf(outline);
    std::vector<float> crossings;
    for (int z = SquareAt(extent.min).y; z <= SquareAt(extent.max).y; ++z) {
        const float line = CenterOf(0, z).y;
        crossings.clear();
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            // Counting an end on the line as below it makes an outline that passes through a
            // corner there cross once, and leaves out level sides, which would divide by zero.
            if ((a.y <= line) != (b.y <= line)) crossings.push_back(a.x + (b.x - a.x) * (line - a.y) / (b.y - a.y));
        }
        std::ranges::sort(crossings);
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const float left = crossings[i] - kSeam, right = crossings[i + 1] + kSeam;
            for (int x = SquareAt({left, line}).x; x < size.x && CenterOf(x, z).x <= right; ++x) {
                if (CenterOf(x, z).x >= left) ground[Index(x, z)] = true;
            }
        }
    }
}

void NavGrid::Erode() {
    // A copy, because squares closed below would otherwise count as empty and spread the erosion
    // further.
    const std::vector<std::uint8_t> filled = ground;
    const auto isFilled = [&](int x, int z) { return Contains(x, z) && filled[Index(x, z)]; };
    // Half a square leads from the centre of an empty square to its edge. A radius of 0.35 gives
    // 1.75 + 0.5 = 2.25, so the reach is 2 and squares two over and one up, 2.24 away, still
    // close.
    const float radius = agentRadius / kSquareSize + 0.5f;
    const int reach = static_cast<int>(radius);
    for (int z = 0; z < size.y; ++z) {
        for (int x = 0; x < size.x; ++x) {
            if (isFilled(x, z)) continue;
            if (!isFilled(x - 1, z) && !isFilled(x + 1, z) && !isFilled(x, z - 1) && !isFilled(x, z + 1)) continue;
            for (int dz = -reach; dz <= reach; ++dz) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    if (Contains(x + dx, z + dz) && glm::length(Vec2(dx, dz)) <= radius) {
                        ground[Index(x + dx, z + dz)] = false;
                    }
                }
            }
        }
    }
}

void NavGrid::Stamp(const Footprint& footprint, int count) {
    const Rect extent = footprint.Extent(agentRadius);
    // A square further: a tile's border also depends on the squares beyond it.
    const glm::ivec2 first = SquareAt(extent.min - kSquareSize), last = SquareAt(extent.max + kSquareSize);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            // A count lets overlapping footprints share a square: it opens again only when the
            // last one is taken away.
            if (footprint.Distance(CenterOf(x, z)) <= agentRadius) obstacleCounts[Index(x, z)] += count;
        }
    }
    for (int z = first.y / kSquaresPerTile; z <= last.y / kSquaresPerTile; ++z) {
        for (int x = first.x / kSquaresPerTile; x <= last.x / kSquaresPerTile; ++x) {
            changedTiles[z * Tiles().x + x] = true;
        }
    }
}

bool NavGrid::TakeChange(glm::ivec2 tile) {
    // A vector of bool hands out a proxy, so clearing `mark` writes to the vector.
    auto mark = changedTiles[tile.y * Tiles().x + tile.x];
    const bool changed = mark;
    mark = false;
    return changed;
}
