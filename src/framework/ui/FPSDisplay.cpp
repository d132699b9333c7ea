/*
 * Averages the frame rate over an interval: frames and real time add up until the interval is
 * reached, and the next update shows the result and starts again.
 */
#include "framework/ui/FPSDisplay.h"

#include <fmt/format.h>

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace Tolvex {
namespace {

constexpr int kLowestSmoothRate = 25;
constexpr int kLowestBearableRate = 15;

}  // namespace

void FPSDisplay::OnUpdate() {
    // The test for zero protects the division when the interval is 0.
    if (ElapsedTime < MeasureInterval || ElapsedTime == 0) {
        ElapsedTime += Time::RealDelta();
        ++FramesCount;
        return;
    }
    // The fraction is cut off: 15 frames in 0.51 seconds show as 29.
    const int rate = static_cast<int>(FramesCount / ElapsedTime);
    Label& label = GetObject().Require<Label>();
    label.SetText(fmt::format("{0} FPS", rate));
    label.SetColor(rate >= kLowestSmoothRate ? kGreen : rate >= kLowestBearableRate ? kYellow : kRed);
    ElapsedTime = 0;
    FramesCount = 0;
}

}  // namespace Tolvex
