#pragma once

#include "platform/scene/Component.h"

namespace Tolvex {

/// The base of a component that does some work periodically, on game time.
class WithTickingCoroutine : public Component {
public:
    /// The period is read when the ticking starts.
    float TickDeltaTimeInSec = 1;

    void ToggleTickCoroutine(bool bRun, float initialDelayInSec = 0);

protected:
    virtual void TickRoutine() {}

private:
    Routine Tick(float tickDelta);

    float InitialDelayTimeInSec = 0;
    RoutineHandle TickCoroutineHandle;
};

}  // namespace Tolvex
