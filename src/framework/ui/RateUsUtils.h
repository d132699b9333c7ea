#pragma once

#include "platform/scene/Component.h"

namespace Tolvex {

/// Asks the store for its review flow and launches it. Errors are logged; whether the player rated is never known.
Routine InAppReviewFlow();

/// Lets a screen of the game start the store's review flow, which ends with this object.
class RateUsUtils final : public Component {
public:
    void InternalRateUs() { Run(InAppReviewFlow()); }
};

}  // namespace Tolvex
