#pragma once

#include "platform/core/Math.h"
#include "platform/ui/CanvasGroup.h"

/// Fades a short-lived text in at the start of its life and out at its end. In between it keeps the alpha that it has.
inline void FadeOverLife(CanvasGroup& group, float age, float life) {
    constexpr float kFadeSeconds = 0.35f;
    if (age < kFadeSeconds) group.SetAlpha(age / kFadeSeconds);
    if (age > life - kFadeSeconds) group.SetAlpha(1 - InverseLerp(life - kFadeSeconds, life, age));
}
