/*
 * Starts from white on enabling, then moves the alpha along a triangle wave, from 1 down to 0.6
 * and back.
 */
#include "progression/widgets/TextColorShift.h"

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace {

constexpr float kPhasePerSecond = 2;
constexpr float kDeepestFade = 0.4f;

}  // namespace

void TextColorShift::OnEnable() {
    if (!text) text = GetObject().Get<Label>();
    if (text) text->SetColor(kWhite);
    phase = 0;
}

void TextColorShift::OnUpdate() {
    if (!text) return;
    if (phase > 2) phase = 0;
    phase += kPhasePerSecond * Time::RealDelta();
    // Phases 0.5 and 1.5 both give depth 0.5, hence alpha 0.8. The clamp catches the step that
    // runs past 2, where 2 - phase is negative.
    const float depth = Clamp01(phase <= 1 ? phase : 2 - phase);
    text->SetColor(kWhite.WithAlpha(1 - kDeepestFade * depth));
}
