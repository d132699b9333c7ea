#pragma once

#include <cstdint>

#include "framework/core/Item.h"
#include "meta/Lookup.h"

namespace Tolvex {

struct GachaItem {
    /// `Amount` to `MaxAmount`, both included, is the range of the rolled amount.
    Tolvex::Item Item;
    /// Wide enough for a box's running total.
    std::int64_t Weight = 0;
};
BOOST_DESCRIBE_STRUCT(GachaItem, (), (Item, Weight))

struct BoxData {
    std::string BoxUID;
    std::vector<GachaItem> RewardsList;
};
BOOST_DESCRIBE_STRUCT(BoxData, (), (BoxUID, RewardsList))

/// Several boxes that open together.
struct GachaMultiBox {
    std::string UID;
    /// Each `UID` names a box; it is drawn from `Amount` up to, but not including, `MaxAmount` times.
    ItemList GachaBoxes;
};
BOOST_DESCRIBE_STRUCT(GachaMultiBox, (), (UID, GachaBoxes))

/// Boxes as a plain record, for a game that keeps them elsewhere than in an asset.
struct GachaConfig {
    ItemList MultiBoxes;
    std::vector<BoxData> Data;
};
BOOST_DESCRIBE_STRUCT(GachaConfig, (), (MultiBoxes, Data))

/// A game's boxes, read with `LoadConfig`.
struct GachaConfigSO {
    /// Builds the table; of two boxes with one identifier the first counts.
    void OnLoaded();
    const BoxData* Get(std::string_view boxUid) const { return FindByKey(Table, boxUid); }
    const GachaMultiBox* GetMultiBox(std::string_view uid) const;

    std::vector<GachaMultiBox> MultiBoxes;
    std::vector<BoxData> Boxes;
    ByName<BoxData> Table;
};
BOOST_DESCRIBE_STRUCT(GachaConfigSO, (), (MultiBoxes, Boxes))

/// Null for an empty identifier.
const GachaMultiBox* FindMultiBox(const std::vector<GachaMultiBox>& multiBoxes, std::string_view uid);

}  // namespace Tolvex
