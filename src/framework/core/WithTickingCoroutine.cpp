/*
 * Runs TickRoutine in a coroutine that ToggleTickCoroutine starts and stops through one handle.
 */
#include "framework/core/WithTickingCoroutine.h"

#include "platform/core/Log.h"

namespace Tolvex {

void WithTickingCoroutine::ToggleTickCoroutine(bool bRun, float initialDelayInSec) {
    InitialDelayTimeInSec = initialDelayInSec;
    if (!bRun) return TickCoroutineHandle.Stop();
    // A second start leaves the running coroutine and its period alone.
    if (TickCoroutineHandle) return Log::Error("Coroutine is already running!");
    TickCoroutineHandle = Run(Tick(TickDeltaTimeInSec));
}

Routine WithTickingCoroutine::Tick(float tickDelta) {
    co_await Seconds(InitialDelayTimeInSec);
    while (true) {
        TickRoutine();
        // Waiting after the work puts the first tick right after the initial delay.
        co_await Seconds(tickDelta);
    }
}

}  // namespace Tolvex
