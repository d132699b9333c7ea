/*
 * Tells supply boxes by the start of their identifier, in exact letter case: "SUPPLY_1" is one,
 * "supply_1" is not.
 */
#include "meta/lootboxes/FLootBox.h"

#include "meta/lootboxes/LootBoxConfigSO.h"

bool Tolvex::FLootBox::IsSupply() const { return UID.starts_with(LootBoxConfigSO::SupplyBoxPrefix); }
