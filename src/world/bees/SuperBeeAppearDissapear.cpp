/*
 * Brings a bee in and takes it away by switching its mover, its model and the whole object.
 * Appearing readies mover, model and position before the object is activated. Leaving stops the
 * movement first, then hides the model after 1.5 seconds and the object after 4, both counted from
 * the same call.
 */
#include "world/bees/SuperBeeAppearDissapear.h"

#include "platform/navigation/NavAgent.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "world/bees/AgentMover.h"

namespace {

constexpr float kSecondsUntilModelHides = 1.5f;
/// Leaves the effect time to play out.
constexpr float kSecondsUntilObjectHides = 4;

}  // namespace

void SuperBeeAppearDissapear::BeeAppear() {
    SceneObject& bee = GetObject();
    bee.Require<AgentMover>().SetEnabled(true);
    bee.Child(0).SetActive(true);
    GetTransform().SetPosition(player->Position() - kForward);
    bee.SetActive(true);
    Appear->Play();
}

void SuperBeeAppearDissapear::BeeDissapear() {
    GetObject().Require<AgentMover>().SetEnabled(false);
    // A destination equal to its own position keeps the agent where it is while the effect plays.
    GetObject().Require<NavAgent>().SetDestination(GetTransform().Position());
    Dissapear->Play();
    CallAfter(kSecondsUntilModelHides, [this] { TurnOff(); });
    CallAfter(kSecondsUntilObjectHides, [this] { TurnObject(); });
}

void SuperBeeAppearDissapear::TurnOff() { GetObject().Child(0).SetActive(false); }

void SuperBeeAppearDissapear::TurnObject() { GetObject().SetActive(false); }
