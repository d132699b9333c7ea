/*
 * Indexes a loaded list of priced items by identifier for lookup.
 */
#include "meta/items/ItemsSO.h"

#include "platform/core/Log.h"

namespace Tolvex {

void ItemsSO::OnLoaded() {
    if (WithCost.empty()) return Log::Error("Empty item list!");
    Table.clear();
    for (ItemWithPrice& entry : WithCost) {
        // The type has to be set before the next line, because the table stores its own copy of
        // the entry.
        if (!OverrideItemsType.empty()) entry.Data.Type = OverrideItemsType;
        Table.try_emplace(entry.Data.UID, entry);
    }
}

const ItemWithPrice* ItemsSO::Get(std::string_view uid) const { return uid.empty() ? nullptr : FindByKey(Table, uid); }

}  // namespace Tolvex
