#pragma once

#include "platform/scene/Component.h"

class CanvasScaler;

/// Pulls the top and bottom of its stretched rect in from notches and system bars, once, on its first frame.
class SafeAreaWithScaler final : public Component {
public:
    void ApplyVerticalSafeArea();

    Ref<::CanvasScaler> CanvasScaler;

private:
    void OnStart() override { ApplyVerticalSafeArea(); }
};
