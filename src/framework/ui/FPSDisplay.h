#pragma once

#include "platform/scene/Component.h"

namespace Tolvex {

/// Shows the frame rate in the label on its object: green when smooth, then yellow, then red.
class FPSDisplay final : public Component {
public:
    /// Real seconds.
    float MeasureInterval = 0.5f;

private:
    void OnUpdate() override;

    float ElapsedTime = 0;
    int FramesCount = 0;
};

}  // namespace Tolvex
