#include "platform/particles/ParticleWorld.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Engine.h"

namespace {

constexpr std::size_t kUsualSystemsAwake = 512;

}  // namespace

ParticleWorld::ParticleWorld() { awake.reserve(kUsualSystemsAwake); }

void ParticleWorld::Run(Phase phase) {
    if (phase != Phase::Present) return;
    const Engine& engine = Engine::Current();
    // Backwards, because a system that has ended takes itself off the list.
    for (std::size_t i = awake.size(); i-- > 0;) {
        if (!engine.IsHeld(awake[i]->GetObject())) awake[i]->Step(random);
    }
}
