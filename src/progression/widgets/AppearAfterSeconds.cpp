/*
 * Switches the object off, waits on real time, which a paused game does not hold up, and switches
 * it on again.
 */
#include "progression/widgets/AppearAfterSeconds.h"

#include "platform/scene/SceneObject.h"

namespace {

constexpr float kHiddenSeconds = 2;

}  // namespace

Routine AppearAfterSeconds::HideForAWhile() {
    hideOnStart->SetActive(false);
    co_await RealSeconds(kHiddenSeconds);
    hideOnStart->SetActive(true);
}
