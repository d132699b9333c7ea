#pragma once

#include "platform/scene/Component.h"

class ParticleSystem;

/// The coming and going of a super bee, whose first child is its model. Between offers its object is inactive.
class SuperBeeAppearDissapear final : public Component {
public:
    /// Just behind the player's bee.
    void BeeAppear();
    /// Stops at once, and is gone a few seconds of game time later.
    void BeeDissapear();

    Ref<ParticleSystem> Appear, Dissapear;
    Ref<Transform> player;

private:
    void TurnOff();
    void TurnObject();
};
