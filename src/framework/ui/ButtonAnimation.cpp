/*
 * Drives a button's scale from pointer events. Each animation first kills the one before it, so a
 * single tween owns the scale, and isDown links a press to the one release or exit that ends it.
 */
#include "framework/ui/ButtonAnimation.h"

#include "platform/scene/Transform.h"

namespace Tolvex {
namespace {

/// The share of the release that goes to the overshoot; the rest is the way back.
constexpr float kOvershootShare = 0.6f;
constexpr float kExitSeconds = 0.1f;
constexpr float kSameScale = 1e-10f;

}  // namespace

void ButtonAnimation::OnCreate() {
    if (!transformToScale) transformToScale = GetTransform();
    // Needs transformToScale, hence the fallback above it.
    restScale = bSetStartScale ? startScale : transformToScale->LocalScale();
}

void ButtonAnimation::RunDownAnimation(Vec3 targetScale) {
    currentTween.Kill();
    currentTween = Tweens::Scale(*transformToScale, targetScale, pressDurationSec).OnRealTime();
}

void ButtonAnimation::RunUpAnimation(bool scaleUp, Vec3 rest) {
    currentTween.Kill();
    // The press tween is already killed, so the button stays at whatever scale it had reached.
    if (!scaleUp) return;
    // With the defaults, 0.18 seconds go to 1.03 times the rest scale and 0.12 to the way back.
    currentTween = Tweens::Scale(*transformToScale, rest * releaseScalePerc, releaseDurationSec * kOvershootShare)
                       .Then(Tweens::Scale(*transformToScale, rest, releaseDurationSec * (1 - kOvershootShare)))
                       .OnRealTime();
}

void ButtonAnimation::OnPointerDown(const PointerEvent& /*event*/) {
    isDown = true;
    PointerDown();
}

void ButtonAnimation::OnPointerUp(const PointerEvent& /*event*/) {
    // Clears the flag as it reads it, so a release after OnPointerExit has ended the press does
    // nothing.
    if (std::exchange(isDown, false)) PointerUp();
}

void ButtonAnimation::OnPointerExit(const PointerEvent& event) {
    if (event.dragging || !isDown) return;
    // Compares squared x and y distance, about 0.00001 in scale. At rest the press is kept, and
    // its release still bounces.
    if (SquaredLength(Vec2(transformToScale->LocalScale() - restScale)) < kSameScale) return;
    isDown = false;
    currentTween.Kill();
    currentTween = Tweens::Scale(*transformToScale, restScale, kExitSeconds);
}

}  // namespace Tolvex
