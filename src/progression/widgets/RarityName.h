#pragma once

#include <string>

#include "world/records/BeeKinds.h"

/// What the player's language calls that rarity.
std::string RarityName(BeeRareType rarity);
