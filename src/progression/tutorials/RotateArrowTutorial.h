#pragma once

#include "platform/scene/Component.h"

class MeshRenderer;
class SpriteRenderer;

/// A band of running chevrons on the ground, from a followed object to a target. It shrinks away as the two meet.
class RotateArrowTutorial final : public Component {
public:
    /// Shows or hides `sprite`.
    void TurnOnArrow(bool enable);

    Ref<Transform> copyPosition;
    /// Without one the arrow stays as it is.
    Ref<Transform> target;
    Ref<SpriteRenderer> sprite;
    /// Holds a mesh that is one unit long along +z, and whose texture runs the same way.
    Ref<Transform> Arrow;

private:
    void OnStart() override;
    /// Late, because the bee moves after the updates.
    void OnLateUpdate() override;

    Ref<MeshRenderer> ArrowRenderer;
    float offset = 0;
};
