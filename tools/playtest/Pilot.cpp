/*
 * Steers the bee to a cell or a plaza building by holding the joystick as a player's finger would.
 * Fly works out the routes and obstacles once, then on each pass of its loop picks a waypoint,
 * bends the heading round an obstacle and hands it to Steer. Cells are crossed along the routes,
 * while the bridge and the plaza are handled by distances from the first cell. The level must
 * already stand, because Fly reads the field and the bee before it asks CanSteer.
 */
#include "playtest/Pilot.h"

#include "platform/core/Time.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/scene/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenQuery.h"
#include "playtest/Finger.h"
#include "playtest/Routes.h"
#include "world/bees/AgentMover.h"
#include "world/bees/DynamicJoystick.h"
#include "world/field/Cell.h"
#include "world/field/Field.h"
#include "world/level/GameMode.h"

namespace {

constexpr float kLongestFlightSeconds = 60;
/// How far behind the first cell the bridge to the plaza begins and ends.
constexpr float kBridgeStart = 1.3f, kBridgeEnd = 3.6f;
constexpr float kBridgeHalfWidth = 0.9f;
/// What the bee keeps between itself and a round obstacle.
constexpr float kBerth = 0.55f;

Vec3 OnGround(Vec3 point) { return {point.x, 0, point.z}; }

Vec3 PlaceOf(const Cell& cell) { return OnGround(cell.GetTransform().Position()); }

const Cell& FirstCell() { return *Field::Instance->CellsRow.front().front(); }

/// The point to head for on the way to `goal`, which is on the plaza when there is no `goalCell`.
Vec3 NextWaypoint(Vec3 bee, Vec3 goal, const Cell* goalCell, const Routes& routes) {
    const Vec3 gate = PlaceOf(FirstCell());
    const Vec3 bridgeEnd = gate - kForward * kBridgeEnd;
    const float behindGate = gate.z - bee.z;
    const bool inLine = std::abs(bee.x - gate.x) < kBridgeHalfWidth;

    if (behindGate > kBridgeStart) {
        // Aiming one unit past the bridge's end keeps the waypoint ahead of the bee until the goal
        // takes over: at 2 behind the gate it heads for 4.6, and from 3.6 on for the building.
        if (!goalCell) return behindGate >= kBridgeEnd ? goal : bridgeEnd - kForward;
        return inLine || behindGate < kBridgeEnd ? gate : bridgeEnd;
    }
    const Cell& here = Routes::CellUnder(bee);
    // Routes to the plaza end at the first cell, where the bee lines up with the gate before it
    // takes the narrow bridge.
    if (!goalCell && &here == &FirstCell()) return inLine ? bridgeEnd : gate;
    return PlaceOf(routes.NextFrom(here));
}

/// Turns `heading` to the side of a round obstacle that stands in the way.
Vec3 Dodge(Vec3 bee, Vec3 waypoint, const std::vector<Ref<NavObstacle>>& obstacles) {
    const Vec3 heading = Normalized(waypoint - bee);
    for (const Ref<NavObstacle>& obstacle : obstacles) {
        if (!obstacle) continue;
        const Vec3 centre = OnGround(obstacle->GetTransform().Position());
        const float radius = obstacle->Shape().halfSize.x + kBerth;
        const float ahead = glm::dot(centre - bee, heading);
        const Vec3 side = glm::cross(kUp, heading);
        const float aside = glm::dot(centre - bee, side);
        // An obstacle whose berth covers the waypoint is not dodged, or the bee would circle the
        // very prop or building it was sent to.
        const bool inTheWay = ahead > 0 && ahead < std::min(radius + 1, glm::distance(bee, waypoint)) &&
                              std::abs(aside) < radius && glm::distance(centre, waypoint) > radius;
        // Passes on the side away from the centre. With a radius of 1.05 and the centre 0.3 to the
        // positive side, it aims 0.75 to the negative side.
        if (inTheWay) return Normalized(centre + side * (aside > 0 ? -radius : radius) - bee);
    }
    return heading;
}

std::vector<Ref<NavObstacle>> RoundObstacles() {
    std::vector<Ref<NavObstacle>> round;
    for (NavObstacle* obstacle : SceneObject::FindComponents<NavObstacle>()) {
        // Dodge takes halfSize.x for a radius, which suits only a cylinder.
        if (obstacle->Shape().kind == NavShape::Kind::Cylinder) round.emplace_back(obstacle);
    }
    return round;
}

}  // namespace

Vec3 Pilot::BeePosition() { return OnGround(GameMode::I().PlayerMover->GetTransform().Position()); }

std::optional<Vec2> Pilot::FreeSpot() {
    if (!GameMode::Exist() || !GameMode::I().PlayerMover->AllowedToMove) return std::nullopt;
    const SceneObject& joystick = GameMode::I().PlayerMover->joystick->GetObject();
    // The buttons of eggs may lie over several of them.
    for (Vec2 share : {Vec2(0.5f, 0.25f), Vec2(0.35f, 0.35f), Vec2(0.7f, 0.5f), Vec2(0.3f, 0.6f), Vec2(0.6f, 0.7f)}) {
        const Vec2 spot = Engine::Current().GetOutside().screen.size * share;
        if (ScreenQuery::PressTargetAt(spot) == &joystick) return spot;
    }
    return std::nullopt;
}

bool Pilot::CanSteer() { return Time::Scale() > 0 && FreeSpot(); }

Pilot::Outcome Pilot::FlyTo(const Cell& cell, const std::function<bool()>& enough) {
    const CellState state = cell.CurrentCellState();
    // The state is read once, so the distance stays the same if the cell changes during the
    // flight.
    const float nearEnough = state == CellState::Closed ? 1.68f : state == CellState::Prop ? 1.3f : 0.7f;
    return Fly(PlaceOf(cell), &cell, nearEnough, enough);
}

Pilot::Outcome Pilot::FlyTo(const SceneObject& building, const std::function<bool()>& enough) {
    const NavObstacle* body = building.GetInChildren<NavObstacle>();
    return Fly(OnGround(building.GetTransform().Position()), nullptr, (body ? body->Shape().halfSize.x : 0) + kBerth,
               enough);
}

Pilot::Outcome Pilot::Fly(Vec3 goal, const Cell* goalCell, float nearEnough, const std::function<bool()>& enough) {
    constexpr int kFramesBetweenLooks = 10;
    const Routes routes(goalCell ? *goalCell : FirstCell());
    if (std::isinf(routes.CostFrom(Routes::CellUnder(BeePosition())))) return Outcome::Lost;
    const std::vector<Ref<NavObstacle>> obstacles = RoundObstacles();

    // Steer records pressedAt only when it presses by itself, so a press left from before must end
    // first.
    finger.Release();
    Outcome outcome = Outcome::Lost;
    for (int frame = 0; frame < kLongestFlightSeconds / Finger::kFrameSeconds; ++frame) {
        // Looks at frame 0 too, then at every tenth. Running out of frames leaves the outcome at
        // Lost.
        if (frame % kFramesBetweenLooks == 0 && !CanSteer()) {
            outcome = Outcome::Interrupted;
            break;
        }
        const Vec3 bee = BeePosition();
        if (glm::distance(bee, goal) <= nearEnough || (enough && enough())) {
            outcome = Outcome::Arrived;
            break;
        }
        Steer(Dodge(bee, NextWaypoint(bee, goal, goalCell, routes), obstacles));
    }
    finger.Release();
    return outcome;
}

void Pilot::Steer(Vec3 direction) {
    // Just short of the ring's edge, beyond which the ring would follow the finger.
    constexpr float kTilt = 0.99f;
    if (!finger.Down()) {
        // A pause ends the press. A panel may also have come over the joystick since the last look.
        const std::optional<Vec2> spot = FreeSpot();
        // With no free spot the frame still passes, and Fly's next look ends the flight if that
        // lasts.
        return spot ? finger.Press(pressedAt = *spot) : finger.Step();
    }

    const AgentMover& mover = *GameMode::I().PlayerMover;
    // The conjugate of a unit rotation is its inverse, so this turns a world direction into the
    // camera's own.
    if (mover.IsThirdPersonCamera()) direction = glm::conjugate(mover.thirdPersonCamera->Rotation()) * direction;
    const float ringRadius = mover.joystick->background->ScreenRect().Size().x / 2;
    // Measured from where the press began, not from the finger's last place: a ring 200 wide gives
    // a pull of 99.
    finger.Drag(pressedAt + Normalized(Vec2(direction.x, direction.z)) * ringRadius * kTilt);
}
