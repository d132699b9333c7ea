#include "platform/navigation/NavPilot.h"

#include <recastnavigation/DetourPathCorridor.h>

#include "platform/scene/Transform.h"

namespace {

/// Room for the rounding of a joystick at full tilt.
constexpr float kSteeringSlack = 1.02f;
/// Between corners the route is looked at only this often, in seconds.
constexpr float kLookInterval = 0.25f;
constexpr float kCornerReached = 0.3f;
/// With longer ones an agent would circle a corner instead of passing it.
constexpr float kLongestStride = 0.3f;
/// Every stride costs time, so a speed without a limit would stall the frame. In units a second.
constexpr float kTopSpeed = 120;
constexpr float kSecondsToTurnRound = 2 * NavAgent::kLongestRunUp;
constexpr float kShortcutRange = 20;
constexpr float kArrived = 0.02f;
/// How far an agent that has arrived may drift before it sets off again.
constexpr float kLeeway = 0.5f;
/// Of an object that an obstacle has displaced, in units a second.
constexpr float kGlideSpeed = 9;
constexpr float kSlowestTurningSpeed = 0.05f;

float SpeedOf(const NavAgent& agent) { return std::min(agent.speed, kTopSpeed); }

float AccelerationOf(const NavAgent& agent) {
    return std::max(agent.acceleration, SpeedOf(agent) / NavAgent::kLongestRunUp);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = glm::distance(from, to);
    return distance <= step ? to : from + (to - from) * (step / distance);
}

}  // namespace

NavPilot::NavPilot(NavAgent& agent) : agent(agent), corridor(std::make_unique<dtPathCorridor>()) {
    corridor->init(NavMesh::kLongestRoute + 1);
}

NavPilot::~NavPilot() = default;

void NavPilot::Reset() {
    mode = Mode::Resting;
    velocity = {};
    LoseFooting();
}

void NavPilot::SetDestination(Vec2 point) {
    if (mode != Mode::Resting && point == destination) return;
    destination = point;
    const float distance = glm::distance(point, OnGround(agent.GetTransform().Position()));
    mode = distance <= NavAgent::kSteeringReach * kSteeringSlack ? Mode::Steering : Mode::AwaitingRoute;
}

void NavPilot::Step(Turn& turn, Vec2 drift) {
    if (!KeepFooting(turn.mesh, OnGround(agent.GetTransform().Position()))) return;
    if (mode == Mode::AwaitingRoute && turn.plansLeft > 0) {
        --turn.plansLeft;
        turn.mesh.Plan(*corridor, destination);
        mode = Mode::EnRoute;
        secondsOnRoute = secondsToNextLook = 0;
    }

    // A joystick's tilt holds for the whole frame, but a route is followed in short strides.
    const int strides =
        mode == Mode::EnRoute ? 1 + static_cast<int>(SpeedOf(agent) * turn.seconds / kLongestStride) : 1;
    Turn stride = turn;
    stride.seconds /= static_cast<float>(strides);
    for (int i = 0; i < strides; ++i) {
        velocity = MoveTowards(velocity, WantedVelocity(stride), AccelerationOf(agent) * stride.seconds);
        Move(stride, drift);
    }
    Show(turn);
}

bool NavPilot::KeepFooting(const NavMesh& mesh, Vec2 objectPosition) {
    const bool movedFromOutside = shownAt != objectPosition;
    if (!movedFromOutside && meshRevision == mesh.Revision()) return true;
    meshRevision = mesh.Revision();

    const std::optional<NavMesh::Spot> footing = mesh.Footing(movedFromOutside ? objectPosition : position);
    if (!footing) {
        LoseFooting();
        return false;
    }
    const bool routeHolds = !movedFromOutside && mode == Mode::EnRoute &&
                            glm::distance(footing->point, position) < kArrived &&
                            MeshPoint::Read(corridor->getTarget()) == destination &&
                            corridor->isValid(NavMesh::kLongestRoute, mesh.Query(), mesh.Filter());
    if (routeHolds) return true;

    position = footing->point;
    lag = objectPosition - position;
    corridor->reset(footing->polygon, MeshPoint(position));
    if (mode == Mode::EnRoute || mode == Mode::Arrived) mode = Mode::AwaitingRoute;
    return true;
}

Vec2 NavPilot::WantedVelocity(const Turn& turn) {
    switch (mode) {
        case Mode::Steering: {
            const Vec2 tilt = (destination - position - lag) / NavAgent::kSteeringReach;
            const float length = glm::length(tilt);
            return length < kArrived ? Vec2(0) : tilt * (SpeedOf(agent) / std::max(length, 1.0f));
        }
        case Mode::EnRoute:
        case Mode::Arrived: return FollowRoute(turn);
        case Mode::AwaitingRoute: return velocity;
        case Mode::Resting: break;
    }
    return {};
}

Vec2 NavPilot::FollowRoute(const Turn& turn) {
    const Vec2 end = MeshPoint::Read(corridor->getTarget());
    const float stopAt = std::max(0.0f, agent.stoppingDistance - glm::distance(end, destination));
    if (mode == Mode::Arrived && glm::distance(end, position) <= stopAt + kLeeway) return {};
    mode = Mode::EnRoute;

    const float stride = SpeedOf(agent) * turn.seconds;
    secondsOnRoute += turn.seconds;
    secondsToNextLook -= turn.seconds;
    if (secondsToNextLook <= 0 || (!cornerIsLast && glm::distance(corner, position) < kCornerReached + stride)) {
        LookAhead(turn.mesh);
        // An agent that has slipped past a polygon of its route is called back to it, possibly over and over.
        if (!cornerIsLast && glm::dot(corner - position, velocity) < 0 && secondsOnRoute > kSecondsToTurnRound) {
            mode = Mode::AwaitingRoute;
        }
    }

    float speed = SpeedOf(agent);
    if (cornerIsLast) {
        const float remaining = glm::distance(corner, position) - stopAt;
        if (remaining <= kArrived) {
            mode = Mode::Arrived;
            return {};
        }
        // Brakes at half the acceleration, which leaves the other half for steering.
        speed = std::min({speed, std::sqrt(AccelerationOf(agent) * remaining), remaining / turn.seconds});
    }
    return Normalized(corner - position) * speed;
}

void NavPilot::LookAhead(const NavMesh& mesh) {
    constexpr int kCorners = 4;
    float corners[kCorners][3];
    unsigned char flags[kCorners];
    dtPolyRef polygons[kCorners];
    const auto find = [&] {
        return corridor->findCorners(corners[0], flags, polygons, kCorners, mesh.Query(), mesh.Filter());
    };

    int count = find();
    if (secondsToNextLook <= 0) {
        secondsToNextLook = kLookInterval;
        if (count > 1) {
            // A route through tiles bends at their corners even on open ground.
            corridor->optimizePathVisibility(corners[1], kShortcutRange, mesh.Query(), mesh.Filter());
            count = find();
        }
    }
    corner = count > 0 ? MeshPoint::Read(corners[0]) : position;
    cornerIsLast = count == 0 || (flags[0] & DT_STRAIGHTPATH_END);
}

void NavPilot::Move(const Turn& turn, Vec2 drift) {
    if (velocity + drift == Vec2(0)) return;
    const Vec2 aim = position + (velocity + drift) * turn.seconds;
    corridor->movePosition(MeshPoint(aim), turn.mesh.Query(), turn.mesh.Filter());
    const Vec2 reached = MeshPoint::Read(corridor->getPos());
    // Against a wall only the part along it is left.
    if (reached != aim) velocity = MoveTowards({}, (reached - position) / turn.seconds, glm::length(velocity));
    position = reached;
    if (mode != Mode::EnRoute && mode != Mode::Arrived) corridor->reset(corridor->getFirstPoly(), MeshPoint(position));
}

void NavPilot::Show(const Turn& turn) {
    Transform& transform = agent.GetTransform();
    if (agent.updateRotation && glm::length(velocity) > kSlowestTurningSpeed) {
        const Vec3 forward = transform.Forward();
        const float heading = std::atan2(forward.x, forward.z);
        const float off = std::remainder(std::atan2(velocity.x, velocity.y) - heading, 2 * kPi);
        const float most = glm::radians(agent.angularSpeed) * turn.seconds;
        transform.SetRotation(glm::angleAxis(heading + std::clamp(off, -most, most), kUp));
    }
    lag = MoveTowards(lag, {}, kGlideSpeed * turn.seconds);
    transform.SetPosition({position.x + lag.x, turn.groundHeight + agent.height, position.y + lag.y});
    shownAt = OnGround(transform.Position());
}
