/*
 * Passes the component's calls on to its pilot, which the NavWorld knows only between OnEnable and
 * OnDisable; disabling also resets the pilot, so a re-enabled agent rests until a new
 * SetDestination.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/navigation/NavPilot.h"
#include "platform/navigation/NavWorld.h"
#include "platform/scene/Engine.h"

NavAgent::NavAgent() : pilot(std::make_unique<NavPilot>(*this)) {}

NavAgent::~NavAgent() = default;

void NavAgent::SetDestination(Vec3 point) {
    if (ActiveAndEnabled()) pilot->SetDestination(OnGround(point));
}

Vec3 NavAgent::Velocity() const { return {pilot->Velocity().x, 0, pilot->Velocity().y}; }

void NavAgent::OnEnable() { Engine::Get<NavWorld>().Add(*pilot); }

void NavAgent::OnDisable() {
    Engine::Get<NavWorld>().Remove(*pilot);
    pilot->Reset();
}
