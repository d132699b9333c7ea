#pragma once

#include <functional>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class AppearMenuPart;
class CanvasGroup;
class RectTransform;

/// Fades its object, with everything below it, as a sliding rect leaves its place, and lets presses through from the
/// moment that it is leaving. So a backdrop comes and goes with its sheet, and nothing lingers beside the controls in
/// a wide window.
class SlideFade final : public Component {
public:
    /// `rect` is out of sight at `distance` from `shownPosition`. `wanted` tells whether it is there or on its way in.
    SlideFade(RectTransform& rect, Vec2 shownPosition, float distance, std::function<bool()> wanted);
    /// For a part that is still being built, and so stands in its place.
    explicit SlideFade(AppearMenuPart& part);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<RectTransform> rect;
    Vec2 shownPosition;
    float distance;
    std::function<bool()> wanted;
    Ref<CanvasGroup> group;
};
