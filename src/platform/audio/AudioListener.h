#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// Where sounds in space are heard from: the one that was enabled last. Without one they are heard from the origin.
class AudioListener final : public Component {
public:
    /// Whose right is the right ear, usually the camera's. Without it, the ears lie along the world's x axis.
    Ref<Transform> Facing;

    /// `point` as the listener sees it.
    Vec3 OffsetOf(Vec3 point) const;

private:
    void OnEnable() override;
};
