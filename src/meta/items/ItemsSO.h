#pragma once

#include "meta/Lookup.h"
#include "meta/items/ItemWithPrice.h"

namespace Tolvex {

/// A catalogue of priced items, read with `LoadConfig`.
struct ItemsSO {
    /// Builds the table; of two entries with one identifier the first counts.
    void OnLoaded();
    const ItemWithPrice* Get(std::string_view uid) const;

    std::vector<ItemWithPrice> WithCost;
    /// When not empty, the type of every entry.
    std::string OverrideItemsType;
    ByName<ItemWithPrice> Table;
};
BOOST_DESCRIBE_STRUCT(ItemsSO, (), (WithCost, OverrideItemsType))

}  // namespace Tolvex
