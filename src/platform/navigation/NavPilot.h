#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"

/// The moving part of a `NavAgent`: where it is on the mesh, its route and its velocity.
class NavPilot {
public:
    /// What the agents of one step share.
    struct Turn {
        const NavMesh& mesh;
        float groundHeight;
        float seconds;
        /// How many routes may still be planned in this step. An agent that gets none flies on and asks again.
        int plansLeft;
    };

    explicit NavPilot(NavAgent& agent);
    ~NavPilot();

    /// Forgets the destination, the velocity and the place on the mesh.
    void Reset();
    /// Forgets the place on the mesh only.
    void LoseFooting() { shownAt.reset(); }
    void SetDestination(Vec2 point);
    /// `drift` is a velocity that moves the agent without being its own.
    void Step(Turn& turn, Vec2 drift);

    const NavAgent& Agent() const { return agent; }
    Vec2 Position() const { return position; }
    Vec2 Velocity() const { return velocity; }

private:
    enum class Mode { Resting, Steering, AwaitingRoute, EnRoute, Arrived };

    bool KeepFooting(const NavMesh& mesh, Vec2 objectPosition);
    Vec2 WantedVelocity(const Turn& turn);
    Vec2 FollowRoute(const Turn& turn);
    void LookAhead(const NavMesh& mesh);
    void Move(const Turn& turn, Vec2 drift);
    void Show(const Turn& turn);

    NavAgent& agent;
    std::unique_ptr<dtPathCorridor> corridor;
    Mode mode = Mode::Resting;
    Vec2 destination;
    Vec2 position;
    Vec2 velocity;
    /// Where the object was last put; none while the agent has no place on the mesh.
    std::optional<Vec2> shownAt;
    /// From the place on the mesh to the object, while that glides out of an obstacle.
    Vec2 lag;
    std::uint32_t meshRevision = 0;

    Vec2 corner;
    bool cornerIsLast = false;
    float secondsOnRoute = 0;
    float secondsToNextLook = 0;
};
