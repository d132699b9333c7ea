/*
 * Describes each upgrade by pointers to its level field and to the balance sheet's getters, so the
 * shop can treat all four alike. Nothing is cached: price, multiplier and affordability are worked
 * out from the current level at each call.
 */
#include "progression/shop/Upgrades.h"

#include "world/state/SingletoneBalanceSheet.h"
#include "world/state/SingletoneMain.h"

// A reference to the live stat, so raising it changes the player's stats even through a const
// Upgrade.
int& Upgrade::Level() const { return SingletoneMain::Stats().*level; }

float Upgrade::Price() const { return (SingletoneBalanceSheet::I().*price)(Level()); }

float Upgrade::Multiplier() const { return (SingletoneBalanceSheet::I().*multiplier)(Level()); }

// Honey equal to the price is enough, and buying then leaves 0.
bool Upgrade::Affordable() const { return SingletoneMain::Stats().Honey() >= Price(); }

namespace Upgrades {

using Sheet = SingletoneBalanceSheet;

// In each entry the price getter stands before the multiplier getter. Both have the same type, so
// swapping them would still compile.
const Upgrade kPlayerSpeed{&GameplayStats::PlayerSpeed, &Sheet::GetPriceUpdateForPlayerSpeed,
                           &Sheet::GetMultiplayerUpdateForPlayerSpeed, PlacementType::update_player_speed};
const Upgrade kHoneyConversion{&GameplayStats::HoneyConversionRate, &Sheet::GetPriceUpdateForHoneyConversation,
                               &Sheet::GetMultiplayerUpdateForHoneyConversation, PlacementType::update_conversion_rate};
const Upgrade kWorkerSpeed{&GameplayStats::WorkerSpeed, &Sheet::GetPriceUpdateForWorkerSpeed,
                           &Sheet::GetMultiplayerUpdateForWorkerSpeed, PlacementType::update_worker_speed};
const Upgrade kWorkerCapacity{&GameplayStats::WorkerCapacity, &Sheet::GetPriceUpdateForWorkerCapacity,
                              &Sheet::GetMultiplayerUpdateForWorkerCapacity, PlacementType::update_worker_capacity};

}  // namespace Upgrades
