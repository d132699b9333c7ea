/*
 * Turns an object in the chosen space, either a little each frame in proportion to the time
 * passed, or once at the start.
 */
#include "framework/ui/Rotate.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace Tolvex {

void Rotate::OnStart() {
    if (RotateSpeed == Vec3(0)) SetEnabled(false);
}

void Rotate::OnUpdate() {
    GetTransform().Rotate(RotateSpeed * (ignoreTimescale ? Time::RealDelta() : Time::Delta()), Space);
}

void RotateOnStart::OnStart() {
    Vec3 turn = Angles;
    if (bRandomBetween) {
        for (int axis = 0; axis < 3; ++axis) {
            // Each axis is drawn separately: 90 gives 0 to 90, or -90 to 90 with negatives, and an
            // axis of 0 stays unturned.
            turn[axis] = Random::Range(bUseNegativesInRandom ? -Angles[axis] : 0.0f, Angles[axis]);
        }
    }
    GetTransform().Rotate(turn, Space);
}

}  // namespace Tolvex
