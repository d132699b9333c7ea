#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class RectTransform;

/// Makes its rect follow the anchored position of another, but never above `maxYpos`.
class CopyRectWithOffset final : public Component {
public:
    Ref<RectTransform> copy;
    Vec2 offset;
    float maxYpos = 0;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<RectTransform> myRect;
};
