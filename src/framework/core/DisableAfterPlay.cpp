/*
 * Schedules the putting away anew at each enabling, and disabling cancels it.
 */
#include "framework/core/DisableAfterPlay.h"

#include "framework/core/PoolExtensionMethods.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace Tolvex {

void DisableAfterPlay::OnEnable() {
    // At double speed a 3-second effect with a delay of 0.5 goes after 2 seconds.
    if (PS) CallAfter(PS->Duration() / PS->SimulationSpeed() + Delay, [this] { PutAway(); });
}

void DisableAfterPlay::PutAway() {
    if (bDestroy) {
        PoolExtensionMethods::PoolDestroy(GetObject());
    } else {
        GetObject().SetActive(false);
    }
}

}  // namespace Tolvex
