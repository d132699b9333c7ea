/*
 * Keeps items by type and then by identifier, and tells listeners of a change once the new amount
 * is stored. Adding creates what is missing; removing takes the whole amount or nothing. The list
 * versions handle one item at a time, so listeners hear of each separately.
 */
#include "meta/items/ItemStore.h"

#include "framework/core/Saturate.h"

namespace Tolvex {
namespace {

template <class Data>
auto* Stored(Data& data, std::string_view type, std::string_view uid) {
    // An empty type or identifier is answered with null before any lookup.
    auto* ofType = type.empty() || uid.empty() ? nullptr : FindByKey(data, type);
    return ofType ? FindByKey(*ofType, uid) : nullptr;
}

}  // namespace

// Listeners get a copy of the stored item, because one of them may remove it before the next is called.

void ItemStore::Add(const Item& item, bool bInstant) {
    // Read first, because `item` may be the stored item itself, whose amount changes below.
    const int added = item.Amount;
    const auto [entry, isNew] = Data[item.Type].try_emplace(item.UID, item);
    Item& stored = entry->second;
    // A new entry is a copy of `item` and already has its amount.
    if (!isNew) stored.Amount = Saturate::Add(stored.Amount, added);
    EventOnItemChanged.Raise(Item(stored), added, bInstant);
}

void ItemStore::Add(const ItemList& items, bool bInstant) {
    for (const Item& item : items) Add(item, bInstant);
}

ByName<Item>* ItemStore::Get(std::string_view type) { return type.empty() ? nullptr : FindByKey(Data, type); }
Item* ItemStore::Get(std::string_view type, std::string_view uid) { return Stored(Data, type, uid); }

bool ItemStore::Has(std::string_view type, std::string_view uid, int amount) const {
    const Item* stored = Stored(Data, type, uid);
    return stored && stored->Amount >= amount;
}

bool ItemStore::Remove(std::string type, std::string uid, int amount, Item& remainder, bool bInstant,
                       bool bRemoveIfZero) {
    remainder = {type, uid, amount};
    Item* stored = Get(type, uid);
    if (!stored) return false;
    if (stored->Amount < amount) {
        // What is still lacking: with 3 stored and 5 asked for, 2, and the stored 3 stay. On
        // success the remainder is what is left in the store.
        remainder.Amount = Saturate::Subtract(amount, stored->Amount);
        return false;
    }
    remainder.Amount = stored->Amount = Saturate::Subtract(stored->Amount, amount);
    EventOnItemChanged.Raise(Item(*stored), Saturate::Subtract(0, amount), bInstant);
    if (bRemoveIfZero) EraseIfUsedUp(type, uid);
    return true;
}

void ItemStore::Remove(const ItemList& items, ItemList& remainders, bool bRemoveIfZero) {
    // Gathered apart, so that a caller may pass one list as both `items` and `remainders`.
    ItemList results;
    for (const Item& item : items) Remove(item, results.emplace_back(), /*bInstant=*/true, bRemoveIfZero);
    remainders = std::move(results);
}

void ItemStore::EraseIfUsedUp(const std::string& type, const std::string& uid) {
    // Looked up anew, since a listener may have removed the item or changed its amount.
    const Item* stored = Get(type, uid);
    if (!stored || stored->Amount != 0) return;
    Data[type].erase(uid);
    // Otherwise `Get` would answer an empty map for a type with no items left.
    if (Data[type].empty()) Data.erase(type);
}

}  // namespace Tolvex
