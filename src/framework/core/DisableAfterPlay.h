#pragma once

#include "platform/scene/Component.h"

class ParticleSystem;

namespace Tolvex {

/// Puts an effect away once it has played, each time that it is enabled.
class DisableAfterPlay final : public Component {
public:
    Ref<ParticleSystem> PS;
    /// Returns the object to its pool, or destroys it, rather than deactivating it.
    bool bDestroy = false;
    /// Game seconds beyond the effect's duration.
    float Delay = 0;

private:
    void OnEnable() override;
    void OnDisable() override { CancelDelayedCalls(); }
    void PutAway();
};

}  // namespace Tolvex
