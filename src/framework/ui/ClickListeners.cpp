/*
 * Pairs clicks by a countdown in game time: one click starts it, and another before it runs out
 * raises the event.
 */
#include "framework/ui/ClickListeners.h"

#include "platform/core/Time.h"

namespace Tolvex {

void DoubleClickListener::OnUpdate() {
    if (ClickDelayRemained > 0) ClickDelayRemained -= Time::Delta();
}

void DoubleClickListener::OnPointerClick(const PointerEvent& /*event*/) {
    const bool isSecond = ClickDelayRemained > 0;
    // Going to -1 uses the pair up, so a third quick click starts a new count.
    ClickDelayRemained = isSecond ? -1 : ClickDelay;
    if (isSecond) EventDoubleClick.Raise();
}

}  // namespace Tolvex
