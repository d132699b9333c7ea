#pragma once

#include <vector>

#include "platform/core/Random.h"
#include "platform/scene/System.h"

class ParticleSystem;

/// Steps the particle systems that have something to show, once everything else in the frame has moved.
class ParticleWorld final : public System {
public:
    ParticleWorld();

    void Add(ParticleSystem& system) { awake.push_back(&system); }
    void Remove(ParticleSystem& system) { std::erase(awake, &system); }

    void Run(Phase phase) override;

private:
    std::vector<ParticleSystem*> awake;
    RandomSource random;
};
