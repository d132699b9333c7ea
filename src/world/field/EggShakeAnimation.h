#pragma once

#include "platform/scene/Component.h"

class Animator;

/// Lets an egg rattle every now and then, so that a player nearby hears that something is inside.
class EggShakeAnimation final : public Component {
public:
    /// Game seconds from one rattle to the next, give or take two.
    float timerToShake = 10;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Rewind();

    Ref<Animator> anim;
    float timer = 0;
};
