#pragma once

#include "platform/core/Time.h"
#include "platform/scene/Transform.h"

/// Keeps its object turning about its own axes.
class SpinAlways final : public Component {
public:
    /// Degrees a second.
    Vec3 rotateVector{0, 0, -35};
    bool spinWithRealTime = false;

private:
    void OnUpdate() override {
        GetTransform().Rotate(rotateVector * (spinWithRealTime ? Time::RealDelta() : Time::Delta()));
    }
};
