/*
 * Cuts moving obstacles out of the walkable mesh and then steps every agent over it, adding a
 * gentle push that keeps agents apart. Adding, removing or reshaping merely changes the lists; the
 * work waits for the agents' phase. There the obstacles are followed first, the mesh is refreshed,
 * and the pilots step last, sharing one turn with its budget of route plans. Without a surface
 * there is no mesh and nothing runs.
 */
#include "platform/navigation/NavWorld.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/navigation/NavPilot.h"
#include "platform/scene/Transform.h"

namespace {

// The floor of the budget for small crowds: 100 travellers give 100 / 40 = 2, so 8 is used, while
// 400 give 10.
constexpr int kFewestPlansPerStep = 8;
/// However many agents ask for a route at once, all have one within this many steps.
constexpr int kStepsToPlanAll = 40;

/// Each step, an agent compares its known neighbour with this many others; the next step tries the next ones.
constexpr std::size_t kNeighbourProbes = 4;
constexpr float kFastestDrift = 1.2f;
/// Below 1, so that no throng can hold an agent up.
constexpr float kDriftShareOfSpeed = 0.6f;

}  // namespace

void NavWorld::SetSurface(const NavSurface* surface) {
    mesh.reset();
    // Keeping just the component forgets the revision and the cut, which belonged to the old mesh,
    // so the next run cuts each obstacle into the new one.
    for (Obstacle& obstacle : obstacles) obstacle = {obstacle.component};
    for (const Traveller& traveller : travellers) traveller.pilot->LoseFooting();
    if (!surface) return;
    mesh.emplace(*surface);
    groundHeight = surface->height;
}

void NavWorld::Add(const NavObstacle& obstacle) { obstacles.push_back({&obstacle}); }

void NavWorld::Remove(const NavObstacle& obstacle) {
    const auto entry = std::ranges::find(obstacles, &obstacle, &Obstacle::component);
    // A cut implies a mesh, because dropping the mesh also clears the cuts. The obstacle must have
    // been added before.
    if (entry->cut) mesh->RemoveObstacle(*entry->cut);
    obstacles.erase(entry);
}

void NavWorld::Reshape(const NavObstacle& obstacle) {
    std::ranges::find(obstacles, &obstacle, &Obstacle::component)->revision.reset();
}

void NavWorld::Add(NavPilot& pilot) { travellers.push_back({&pilot}); }

void NavWorld::Remove(NavPilot& pilot) { travellers.erase(std::ranges::find(travellers, &pilot, &Traveller::pilot)); }

void NavWorld::Run(Phase phase) {
    if (phase != Phase::Agents || !mesh) return;
    FollowObstacles();
    mesh->Refresh();
    if (Time::Delta() <= 0) return;

    const int plans = std::max(kFewestPlansPerStep, static_cast<int>(travellers.size()) / kStepsToPlanAll);
    NavPilot::Turn turn{*mesh, groundHeight, Time::Delta(), plans};
    probeOffset += kNeighbourProbes;
    for (std::size_t i = 0; i < travellers.size(); ++i) {
        NavPilot& pilot = *travellers[i].pilot;
        pilot.Step(turn, DriftOf(i));
        // Agents without personal space get no position, so they neither push nor are pushed.
        travellers[i].position = pilot.Agent().personalSpace > 0 ? std::optional(pilot.Position()) : std::nullopt;
    }
}

void NavWorld::FollowObstacles() {
    for (Obstacle& obstacle : obstacles) {
        const std::uint32_t revision = obstacle.component->GetTransform().Revision();
        // An empty revision equals no number, so a new, reshaped or reset obstacle always gets
        // past this test.
        if (std::exchange(obstacle.revision, revision) == revision) continue;
        const Footprint footprint = Footprint::Of(*obstacle.component);
        if (obstacle.cut == footprint) continue;
        // The old footprint has to be taken out before `emplace` overwrites it.
        if (obstacle.cut) mesh->RemoveObstacle(*obstacle.cut);
        mesh->AddObstacle(obstacle.cut.emplace(footprint));
    }
}

Vec2 NavWorld::DriftOf(std::size_t index) {
    Traveller& self = travellers[index];
    if (!self.position) return {};
    const NavAgent& agent = self.pilot->Agent();

    std::optional<Vec2> away;
    const auto consider = [&](std::size_t other) {
        // Removals shift the indices, so a remembered neighbour may now be past the end or be the
        // agent itself.
        if (other == index || other >= travellers.size() || !travellers[other].position) return;
        const Vec2 offset = *self.position - *travellers[other].position;
        if (away && SquaredLength(offset) >= SquaredLength(*away)) return;
        away = offset;
        self.neighbour = other;
    };
    consider(self.neighbour);
    // With 10 travellers, index 3 and offset 4, this tries 7, 8, 9 and 0; the next step tries 1,
    // 2, 3 and 4.
    for (std::size_t i = 0; i < kNeighbourProbes; ++i) consider((index + probeOffset + i) % travellers.size());

    const float distance = away ? glm::length(*away) : agent.personalSpace;
    if (distance >= agent.personalSpace) return {};
    // Two on the very same spot each take a way of their own.
    const auto angle = static_cast<float>(index);
    const Vec2 direction = distance > 0 ? *away / distance : Vec2(std::cos(angle), std::sin(angle));
    // Full push up to half the personal space, then fading to none at its edge: at three quarters
    // of it the urge is 0.5.
    const float urge = std::min(1.0f, 2 * (1 - distance / agent.personalSpace));
    return direction * urge * std::min(kFastestDrift, agent.speed * kDriftShareOfSpeed);
}
