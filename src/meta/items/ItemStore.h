#pragma once

#include "framework/core/Item.h"
#include "meta/Lookup.h"
#include "platform/core/Event.h"

namespace Tolvex {

/// An inventory by type and identifier. It keeps copies of what is added, and hands out its own records: such a
/// pointer holds until that item is removed.
class ItemStore {
public:
    /// The item as it is now stored, the signed change, and the caller's `bInstant`.
    using OnItemChanged = Event<const Item&, int, bool>;

    /// An item that is already there keeps its `MaxAmount`.
    void Add(const Item& item, bool bInstant = false);
    void Add(const ItemList& items, bool bInstant = false);

    ByName<Item>* Get(std::string_view type);
    Item* Get(std::string_view type, std::string_view uid);
    Item* Get(const Item& item) { return Get(item.Type, item.UID); }

    bool Has(std::string_view type, std::string_view uid, int amount) const;
    bool Has(const Item& item) const { return Has(item.Type, item.UID, item.Amount); }

    /// All or nothing. `remainder` is what is still held after a success, and the shortfall after a failure.
    bool Remove(std::string type, std::string uid, int amount, Item& remainder, bool bInstant = false,
                bool bRemoveIfZero = false);
    bool Remove(const Item& item, Item& remainder, bool bInstant = false, bool bRemoveIfZero = false) {
        return Remove(item.Type, item.UID, item.Amount, remainder, bInstant, bRemoveIfZero);
    }
    /// Each on its own, and instantly.
    void Remove(const ItemList& items, ItemList& remainders, bool bRemoveIfZero = false);

    void Clear() { Data.clear(); }

    ByName<ByName<Item>> Data;
    OnItemChanged EventOnItemChanged;

private:
    void EraseIfUsedUp(const std::string& type, const std::string& uid);
};
BOOST_DESCRIBE_STRUCT(ItemStore, (), (Data))

}  // namespace Tolvex
