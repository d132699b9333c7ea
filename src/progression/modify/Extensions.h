#pragma once

#include <span>
#include <string>

#include "world/records/BeeData.h"

namespace Extensions {

/// The identifier for a bee made now. It repeats within a second, so the roster adds a suffix where needed.
std::string GetBeeBotName();

/// Each slot of `bee` takes that of the first source with the highest level there. An empty slot competes with the
/// level that it stores.
void SetMergedEnchantment(BeeData& bee, std::span<const BeeDataPtr> mergedBees);

}  // namespace Extensions
