#pragma once

#include "platform/scene/Component.h"

/// Declares its rect opaque. While that fills the screen, the world behind it is not drawn.
class WorldCover final : public Component {
    void OnEnable() override;
    void OnDisable() override;
    void Answer(bool& covered);
};
