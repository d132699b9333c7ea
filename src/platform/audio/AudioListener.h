#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// Where sounds in space are heard from: the one that was enabled last. Without one they are heard from the origin.
class AudioListener final : public Component {
public:
    /// `point` as seen from here in the main camera's direction, so that right on the screen is the right ear.
    Vec3 OffsetOf(Vec3 point) const;

private:
    void OnEnable() override;
};
