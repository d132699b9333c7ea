#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/navigation/NavMesh.h"
#include "platform/scene/System.h"

class NavPilot;

/// Keeps the mesh of the scene's surface true to the enabled obstacles, and steps the enabled agents over it.
class NavWorld final : public System {
public:
    /// Null when the scene's surface goes.
    void SetSurface(const NavSurface* surface);

    void Add(const NavObstacle& obstacle);
    void Remove(const NavObstacle& obstacle);
    /// The obstacle has changed although its object has not moved.
    void Reshape(const NavObstacle& obstacle);

    void Add(NavPilot& pilot);
    void Remove(NavPilot& pilot);

    void Run(Phase phase) override;

private:
    struct Obstacle {
        const NavObstacle* component;
        std::optional<std::uint32_t> revision;
        /// What is cut out of the mesh for it.
        std::optional<Footprint> cut;
    };

    struct Traveller {
        NavPilot* pilot;
        /// As of the last step; none for an agent that keeps no distance.
        std::optional<Vec2> position;
        /// The index of the nearest other traveller found so far.
        std::size_t neighbour = 0;
    };

    void FollowObstacles();
    Vec2 DriftOf(std::size_t index);

    std::optional<NavMesh> mesh;
    float groundHeight = 0;
    std::vector<Obstacle> obstacles;
    std::vector<Traveller> travellers;
    std::size_t probeOffset = 0;
};
