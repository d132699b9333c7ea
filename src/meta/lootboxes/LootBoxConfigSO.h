#pragma once

#include "meta/gacha/GachaConfigSO.h"
#include "meta/lootboxes/FLootBox.h"

namespace Tolvex {

/// A game's slots, kinds of box and their rewards, read with `LoadConfig`.
struct LootBoxConfigSO {
    static constexpr std::string_view SupplyBoxPrefix = "SUPPLY";

    /// The template of that kind, in any letter case; null when there is none.
    const FLootBox* GetBox(std::string_view uid) const;

    /// The layout. A slot names a supply box, a fixed box that is renewed at every start, or nothing.
    FLootBoxStore StoreSettings;
    std::vector<FLootBox> LootBoxes;
    GachaConfigSO GACHAData;
};
BOOST_DESCRIBE_STRUCT(LootBoxConfigSO, (), (StoreSettings, LootBoxes, GACHAData))

}  // namespace Tolvex
