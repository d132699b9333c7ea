/*
 * Keeps a Detour navigation mesh in step with the grid and answers where an agent stands and how
 * it gets to a point. Adding or removing an obstacle only alters the grid and marks the mesh
 * stale; the searches see it after the next Refresh, which rebuilds the changed tiles and raises
 * the revision. Polygon numbers taken before that may no longer hold, so a caller finds its
 * Footing anew before it asks for a Plan.
 */
#include "platform/navigation/NavMesh.h"

#include <algorithm>
#include <array>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourNode.h>
#include <recastnavigation/DetourPathCorridor.h>

#include "platform/navigation/NavTile.h"

namespace {

constexpr int kPolygonsPerTile = 512;
/// More than a level has polygons, so that a search that fails has seen everything within reach.
constexpr int kSearchNodes = 8192;
/// A connected piece of ground smaller than this, in square units, is a pocket that would trap an agent.
constexpr float kSmallestRoom = 3;
/// A point this near to a polygon is on it.
constexpr float kOnMesh = 0.01f;

float AreaOf(const dtMeshTile& tile, const dtPoly& polygon) {
    const auto corner = [&](int i) { return &tile.verts[std::size_t{3} * polygon.verts[i]]; };
    float doubled = 0;
    // A fan of triangles around corner 0. Detour returns doubled, signed areas, so the sum is
    // halved below and its sign, which depends on the winding, dropped.
    for (int i = 2; i < polygon.vertCount; ++i) doubled += dtTriArea2D(corner(0), corner(i - 1), corner(i));
    return std::abs(doubled) / 2;
}

}  // namespace

NavMesh::NavMesh(const NavSurface& surface)
    : grid(surface),
      mesh(std::make_unique<dtNavMesh>()),
      query(std::make_unique<dtNavMeshQuery>()),
      filter(std::make_unique<dtQueryFilter>()) {
    const dtNavMeshParams params{
        .orig = {grid.Origin().x, 0, grid.Origin().y},
        .tileWidth = NavGrid::kTileSize,
        .tileHeight = NavGrid::kTileSize,
        .maxTiles = grid.Tiles().x * grid.Tiles().y,
        .maxPolys = kPolygonsPerTile,
    };
    // A 32-bit polygon reference spends 9 bits on 512 polygons and Detour keeps at least 10 for
    // its salt, so 13 are left for tiles: the limit is 8192 of them.
    if (dtStatusFailed(mesh->init(&params)) || dtStatusFailed(query->init(mesh.get(), kSearchNodes))) {
        throw std::runtime_error("The navigation surface is too large");
    }
}

NavMesh::~NavMesh() = default;

void NavMesh::AddObstacle(const Footprint& footprint) {
    obstacles.push_back(footprint);
    grid.Block(footprint);
    stale = true;
}

void NavMesh::RemoveObstacle(const Footprint& footprint) {
    const auto found = std::ranges::find(obstacles, footprint);
    // An unknown footprint must not reach the grid, where it could push counts below zero.
    if (found == obstacles.end()) return;
    obstacles.erase(found);
    grid.Unblock(footprint);
    stale = true;
}

void NavMesh::Refresh() {
    if (!std::exchange(stale, false)) return;
    for (int z = 0; z < grid.Tiles().y; ++z) {
        for (int x = 0; x < grid.Tiles().x; ++x) {
            if (grid.TakeChange({x, z})) RebuildNavTile(*mesh, grid, {x, z});
        }
    }
    ++revision;
}

NavMesh::Spot NavMesh::ClosestOn(std::uint32_t polygon, Vec2 point) const {
    MeshPoint closest;
    query->closestPointOnPolyBoundary(polygon, MeshPoint(point), closest);
    return {polygon, MeshPoint::Read(closest)};
}

std::optional<NavMesh::Spot> NavMesh::SpotAt(Vec2 point) const {
    constexpr float kHalfExtents[] = {kOnMesh, 1, kOnMesh};
    dtPolyRef polygon = 0;
    MeshPoint nearest;
    query->findNearestPoly(MeshPoint(point), kHalfExtents, Filter(), &polygon, nearest);
    // The search box only picks candidate polygons by their bounds, so the point found may be
    // further off than that.
    if (!polygon || glm::distance(MeshPoint::Read(nearest), point) > kOnMesh) return std::nullopt;
    return Spot{polygon, MeshPoint::Read(nearest)};
}

template <class Accept>
std::optional<NavMesh::Spot> NavMesh::Nearest(Vec2 point, Accept accepts) const {
    const dtNavMesh& tiles = *mesh;
    std::optional<Spot> best;
    for (int i = 0; i < tiles.getMaxTiles(); ++i) {
        const dtMeshTile* tile = tiles.getTile(i);
        if (!tile->header) continue;
        const Vec2 inTile = glm::clamp(point, MeshPoint::Read(tile->header->bmin), MeshPoint::Read(tile->header->bmax));
        const auto isNearer = [&](Vec2 other) {
            return !best || SquaredLength(other - point) < SquaredLength(best->point - point);
        };
        // No polygon of a tile is nearer than its bounding box, so with a spot found 2 away, a
        // tile whose box is 3 away is skipped whole.
        if (!isNearer(inTile)) continue;
        for (int polygon = 0; polygon < tile->header->polyCount; ++polygon) {
            const Spot spot = ClosestOn(tiles.getPolyRefBase(tile) | polygon, point);
            if (isNearer(spot.point) && accepts(spot)) best = spot;
        }
    }
    return best;
}

// Floods outwards over the links and adds up areas until there is enough. Ground that still goes
// on after 64 polygons counts as roomy however small they are, which bounds the work.
bool NavMesh::IsRoomy(std::uint32_t polygon) const {
    std::array<dtPolyRef, 64> reached{polygon};
    std::size_t count = 1;
    float area = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const dtMeshTile* tile;
        const dtPoly* shape;
        mesh->getTileAndPolyByRefUnsafe(reached[i], &tile, &shape);
        area += AreaOf(*tile, *shape);
        if (area >= kSmallestRoom) return true;
        for (unsigned link = shape->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            const dtPolyRef next = tile->links[link].ref;
            if (std::count(reached.begin(), reached.begin() + count, next) > 0) continue;
            if (count == reached.size()) return true;
            reached[count++] = next;
        }
    }
    return false;
}

std::optional<NavMesh::Spot> NavMesh::Footing(Vec2 point) const {
    const std::optional<Spot> here = SpotAt(point);
    if (here && IsRoomy(here->polygon)) return here;

    const auto roomy = [&](const Spot& spot) { return IsRoomy(spot.polygon); };
    const auto inTheOpen = [&](const Spot& spot) {
        return std::ranges::none_of(obstacles, [&](const Footprint& wall) { return wall.Blocks(point, spot.point); });
    };
    if (const auto way = Nearest(point, [&](const Spot& spot) { return roomy(spot) && inTheOpen(spot); })) return way;
    // Walled in on every side: a pocket is still better than the far side of a wall.
    if (const auto pocket = Nearest(point, inTheOpen)) return pocket;
    // Last of all the wall test is dropped, so an agent walled in without a pocket can land beyond
    // the obstacle.
    return Nearest(point, roomy);
}

/// Among the polygons that the last search went through.
NavMesh::Spot NavMesh::NearestSearched(Vec2 point, Spot start) const {
    const dtNodePool& nodes = *query->getNodePool();
    Spot best = start;
    for (int i = 1; i <= nodes.getNodeCount(); ++i) {
        const Spot spot = ClosestOn(nodes.getNodeAtIdx(i)->id, point);
        if (SquaredLength(spot.point - point) < SquaredLength(best.point - point)) best = spot;
    }
    return best;
}

// Where `corridor` stands must be a polygon of the current mesh. A destination off the mesh is
// first replaced by the nearest point on it, reachable or not.
void NavMesh::Plan(dtPathCorridor& corridor, Vec2 destination) const {
    const Spot start{corridor.getFirstPoly(), MeshPoint::Read(corridor.getPos())};
    std::optional<Spot> end = SpotAt(destination);
    if (!end) end = Nearest(destination, [](const Spot&) { return true; }).value_or(start);

    std::array<dtPolyRef, kLongestRoute> route;
    int length = 0;
    const auto arrives = [&] { return length > 0 && route[length - 1] == end->polygon; };
    const auto search = [&] {
        query->findPath(start.polygon, end->polygon, MeshPoint(start.point), MeshPoint(end->point), Filter(),
                        route.data(), &length, kLongestRoute);
    };

    float wallAt;
    MeshPoint wallNormal;
    // A straight line is tried first: if the ray gets to the end's polygon, the polygons it
    // crossed are the route and the wider search is spared.
    query->raycast(start.polygon, MeshPoint(start.point), MeshPoint(end->point), Filter(), &wallAt, wallNormal,
                   route.data(), &length, kLongestRoute);
    if (!arrives()) search();
    if (!arrives()) {
        // With the destination cut off, the failed search has left the polygons it could reach in
        // the query's node pool, so the nearest of those becomes the new end.
        end = NearestSearched(destination, start);
        search();
    }
    if (length > 0) corridor.setCorridor(MeshPoint(end->point), route.data(), length);
}
