#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/navigation/NavGrid.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtPathCorridor;
class dtQueryFilter;

/// The polygons of a surface with its obstacles cut out, and the searches over them. It lies at y = 0.
class NavMesh {
public:
    /// The most polygons that a route passes through.
    static constexpr int kLongestRoute = 255;

    struct Spot {
        std::uint32_t polygon;
        Vec2 point;
    };

    explicit NavMesh(const NavSurface& surface);
    ~NavMesh();

    void AddObstacle(const Footprint& footprint);
    void RemoveObstacle(const Footprint& footprint);
    /// Rebuilds the tiles whose obstacles have changed; their polygons get new numbers.
    void Refresh();
    /// Changes with every rebuild.
    std::uint32_t Revision() const { return revision; }

    /// Where an agent at `point` belongs: there, or else at the nearest spot that is neither behind a wall nor in a
    /// pocket between obstacles. None when there is no ground at all.
    std::optional<Spot> Footing(Vec2 point) const;
    /// Leads `corridor` from where it stands to the reachable point nearest to `destination`.
    void Plan(dtPathCorridor& corridor, Vec2 destination) const;

    dtNavMeshQuery* Query() const { return query.get(); }
    const dtQueryFilter* Filter() const { return filter.get(); }

private:
    std::optional<Spot> SpotAt(Vec2 point) const;
    Spot ClosestOn(std::uint32_t polygon, Vec2 point) const;
    template <class Accept>
    std::optional<Spot> Nearest(Vec2 point, Accept accepts) const;
    Spot NearestSearched(Vec2 point, Spot start) const;
    bool IsRoomy(std::uint32_t polygon) const;

    NavGrid grid;
    std::vector<Footprint> obstacles;
    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
    std::unique_ptr<dtQueryFilter> filter;
    std::uint32_t revision = 0;
    bool stale = true;
};

/// A point on the ground as Detour takes it.
class MeshPoint {
public:
    explicit MeshPoint(Vec2 point = {}) : xyz{point.x, 0, point.y} {}
    static Vec2 Read(const float* xyz) { return {xyz[0], xyz[2]}; }

    operator float*() { return xyz; }

private:
    float xyz[3];
};
