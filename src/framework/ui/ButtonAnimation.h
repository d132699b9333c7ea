#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Pointer.h"

namespace Tolvex {

/// Squashes a button while it is pressed and lets it bounce back, on real time.
class ButtonAnimation : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerExitHandler {
public:
    float pressScalePerc = 0.95f;
    float pressDurationSec = 0.2f;
    /// How far the bounce overshoots the rest scale.
    float releaseScalePerc = 1.03f;
    float releaseDurationSec = 0.3f;
    /// When false, the button keeps its pressed scale after the release.
    bool isScaleUp = true;
    /// Takes `startScale` as the rest scale, rather than the scale found at creation.
    bool bSetStartScale = false;
    Vec3 startScale;
    /// The component's own when absent.
    Ref<Transform> transformToScale;

    void SetStartScale(Vec3 scale) { restScale = scale; }
    void RunDownAnimation(Vec3 targetScale);
    void RunUpAnimation(bool scaleUp, Vec3 rest);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) final;

protected:
    void OnCreate() override;
    void OnDestroy() override { currentTween.Kill(); }
    virtual void PointerDown() { RunDownAnimation(restScale * pressScalePerc); }
    virtual void PointerUp() { RunUpAnimation(isScaleUp, restScale); }

private:
    Vec3 restScale;
    Tween currentTween;
    bool isDown = false;
};

}  // namespace Tolvex
