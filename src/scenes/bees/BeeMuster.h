#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// On a bot's model holder: shows the bee where it can be seen while it waits to set off. The roster starts a world in
/// a line so tight that it would be one heap, and spreads out round the hive; a new bee would be hidden under the
/// player's, and springs up above it.
class BeeMuster final : public Component {
private:
    void OnStart() override;
    void OnLateUpdate() override;

    /// The holder's own local position.
    Vec3 rest;
    /// From the bee to where it is shown, in the world.
    Vec3 shift;
    float heading = 0;
    /// Game seconds.
    float age = 0;
    /// From 0 at the bee to 1 where it is shown.
    float away = 0;
};
