#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "world/bees/AgentMover.h"

/// Reports the player's bee entering the trigger volume of its object.
class TriggerEvent final : public Component {
public:
    Event<> BeeNear;

private:
    void OnTriggerEnter(Collider& other) override {
        if (AgentMover::IsPlayer(other)) BeeNear.Raise();
    }
};
