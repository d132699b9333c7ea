#pragma once

#include <cstdint>
#include <vector>

#include "platform/navigation/Footprint.h"
#include "platform/navigation/NavSurface.h"

/// The ground as small squares, each either open to an agent's centre or not. The navigation mesh is traced from it,
/// a tile at a time.
class NavGrid {
public:
    static constexpr float kSquareSize = 0.2f;
    static constexpr int kSquaresPerTile = 32;
    static constexpr float kTileSize = kSquareSize * kSquaresPerTile;

    explicit NavGrid(const NavSurface& surface);

    /// The world (x, z) of the first square's corner.
    Vec2 Origin() const { return origin; }
    glm::ivec2 Tiles() const { return size / kSquaresPerTile; }
    bool IsOpen(int x, int z) const {
        return Contains(x, z) && obstacleCounts[Index(x, z)] == 0 && ground[Index(x, z)];
    }

    void Block(const Footprint& footprint) { Stamp(footprint, 1); }
    /// Undoes the `Block` of that same footprint.
    void Unblock(const Footprint& footprint) { Stamp(footprint, -1); }

    /// Whether the tile has changed since this was last asked.
    bool TakeChange(glm::ivec2 tile);

private:
    bool Contains(int x, int z) const { return x >= 0 && z >= 0 && x < size.x && z < size.y; }
    int Index(int x, int z) const { return z * size.x + x; }
    Vec2 CenterOf(int x, int z) const { return origin + (Vec2(x, z) + 0.5f) * kSquareSize; }
    /// The nearest square of the grid.
    glm::ivec2 SquareAt(Vec2 point) const;

    void Fill(const NavSurface::Outline& outline);
    void Erode();
    void Stamp(const Footprint& footprint, int count);

    float agentRadius;
    Vec2 origin;
    glm::ivec2 size;
    std::vector<std::uint8_t> ground;
    std::vector<int> obstacleCounts;
    std::vector<bool> changedTiles;
};
