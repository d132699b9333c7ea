#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class BeeBase;
class ParticleSystem;

/// The cart of the portable base, which carries a load to the main base and comes back empty. It is only for show.
class PortableBeeBaseMovement final : public Component {
public:
    /// Ignored while the cart is under way.
    void FlyToBase();

    /// Shown while the cart carries its load.
    Ref<SceneObject> cartFilled;
    Ref<ParticleSystem> particles;

private:
    using Interpolation = Vec3 (*)(Vec3 from, Vec3 to, float t);

    void OnStart() override;

    Routine FlyToBaseIE();
    /// `rate` is the share of the way per game second.
    Routine Travel(Vec3 from, Vec3 to, float rate, Interpolation interpolate);

    Ref<BeeBase> mainBeeBase;
    Vec3 startPosition;
    RoutineHandle FlyToBaseCT;
};
