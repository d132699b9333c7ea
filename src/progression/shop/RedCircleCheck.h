#pragma once

#include "platform/scene/Component.h"

class Label;

/// The red badge on the shop's button.
class RedCircleCheck final : public Component {
public:
    /// Shows how many upgrades can be afforded; with none the badge is hidden.
    void SetAvalable(int count);

    Ref<Label> text;
    Ref<SceneObject> redCircle;
};
