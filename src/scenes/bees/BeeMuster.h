#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// The roster starts a world in a line so tight that the bees would be one heap. This sits on a bot's model holder and
/// shows the bee in a place of its own round the hive, until it sets off.
class BeeMuster final : public Component {
private:
    void OnStart() override;
    void OnLateUpdate() override;

    /// The holder's own local position.
    Vec3 rest;
    /// From the bee to its place, in the world.
    Vec3 shift;
    /// Rises to 1 once the bee is on its way.
    float gone = 0;
};
