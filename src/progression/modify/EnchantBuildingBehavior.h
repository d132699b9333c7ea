#pragma once

#include "platform/particles/ParticleSystem.h"

/// Makes the enchant building sparkle whenever anything enters its trigger volume.
class EnchantBuildingBehavior final : public Component {
public:
    Ref<ParticleSystem> openingParticles;

private:
    void OnTriggerEnter(Collider& /*other*/) override {
        if (openingParticles) openingParticles->Play();
    }
};
