/*
 * Replaces one tile of the navigation mesh by tracing the open squares of the grid. The squares
 * become a tile cache layer, from which Detour makes regions, then contours, then polygons, and
 * AddTile packs these and hands them to the mesh. The old tile is taken out first, so a tile with
 * no open square, or one whose build fails, leaves a hole there.
 */
#include "platform/navigation/NavTile.h"

#include <array>

#include <fmt/format.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include "platform/core/Log.h"

namespace {

constexpr int kSide = NavGrid::kSquaresPerTile;
/// How far a traced wall may stray from the squares, in squares. Less would leave slanting walls as stairs.
constexpr float kWallTolerance = 1.1f;
/// In the order of Detour's direction numbers.
constexpr int kDirections[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

/// A tile's squares as the layer that Detour's tile builder starts from. The ground is flat, so every height is 0.
struct TileSquares {
    TileSquares(const NavGrid& grid, glm::ivec2 tile) {
        header.width = header.height = kSide;
        const glm::ivec2 first = tile * kSide;
        for (int z = 0; z < kSide; ++z) {
            for (int x = 0; x < kSide; ++x) {
                if (!grid.IsOpen(first.x + x, first.y + z)) continue;
                empty = false;
                areas[z * kSide + x] = DT_TILECACHE_WALKABLE_AREA;
                for (int direction = 0; direction < 4; ++direction) {
                    const int nextX = x + kDirections[direction][0], nextZ = z + kDirections[direction][1];
                    if (!grid.IsOpen(first.x + nextX, first.y + nextZ)) continue;
                    // The low four bits lead to squares of this tile, the high four into the next tile.
                    const bool within = nextX >= 0 && nextZ >= 0 && nextX < kSide && nextZ < kSide;
                    // From x = 31 direction 2 leads out of the tile, so bit 6 is set instead of
                    // bit 2. Without it the border would be traced as a wall.
                    connections[z * kSide + x] |= 1 << (within ? direction : direction + 4);
                }
            }
        }
    }

    bool empty = true;
    dtTileCacheLayerHeader header{};
    std::array<unsigned char, std::size_t{kSide} * kSide> heights{}, areas{}, connections{}, regions{};
    // Points into the arrays above, so a copy of this object would still refer to the original's.
    dtTileCacheLayer layer{&header, 0, heights.data(), areas.data(), connections.data(), regions.data()};
};

bool AddTile(dtNavMesh& mesh, const dtTileCachePolyMesh& polygons, Vec2 corner, glm::ivec2 tile) {
    // Open squares that come to no polygon are no failure, but dtCreateNavMeshData would refuse an
    // empty list.
    if (polygons.npolys == 0) return true;
    std::fill_n(polygons.flags, polygons.npolys, 1);  // The default filter passes any flag.

    dtNavMeshCreateParams params{
        .verts = polygons.verts,
        .vertCount = polygons.nverts,
        .polys = polygons.polys,
        .polyFlags = polygons.flags,
        .polyAreas = polygons.areas,
        .polyCount = polygons.npolys,
        .nvp = DT_VERTS_PER_POLYGON,
        .tileX = tile.x,
        .tileY = tile.y,
        .bmin = {corner.x, 0, corner.y},
        .bmax = {corner.x + NavGrid::kTileSize, 1, corner.y + NavGrid::kTileSize},
        .walkableClimb = 1,
        .cs = NavGrid::kSquareSize,
        .ch = NavGrid::kSquareSize,
    };
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return false;
    // On success the mesh owns the buffer and frees it with the tile; if it refuses the tile, the
    // buffer is still ours to free.
    if (dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) return true;
    dtFree(data);
    return false;
}

}  // namespace

void RebuildNavTile(dtNavMesh& mesh, const NavGrid& grid, glm::ivec2 tile) {
    // The mesh refuses a tile where one already stands. If there is none, the reference is 0 and
    // nothing is removed.
    mesh.removeTile(mesh.getTileRefAt(tile.x, tile.y, 0), nullptr, nullptr);
    TileSquares squares(grid, tile);
    if (squares.empty) return;

    dtTileCacheAlloc memory;
    dtTileCacheContourSet* contours = dtAllocTileCacheContourSet(&memory);
    dtTileCachePolyMesh* polygons = dtAllocTileCachePolyMesh(&memory);
    // A stage reads what the one before it wrote, so the first that fails stops the chain.
    const bool built =
        dtStatusSucceed(dtBuildTileCacheRegions(&memory, squares.layer, 1)) &&
        dtStatusSucceed(dtBuildTileCacheContours(&memory, squares.layer, 1, kWallTolerance, *contours)) &&
        dtStatusSucceed(dtBuildTileCachePolyMesh(&memory, *contours, *polygons)) &&
        AddTile(mesh, *polygons, grid.Origin() + Vec2(tile) * NavGrid::kTileSize, tile);
    dtFreeTileCachePolyMesh(&memory, polygons);
    dtFreeTileCacheContourSet(&memory, contours);
    if (!built) Log::Error(fmt::format("Navigation tile {}, {} could not be built", tile.x, tile.y));
}
