/*
 * Does arithmetic on item amounts and matches items by type and identifier together. The operators
 * keep the left item's identity without comparing it with the right one's, so the caller must pair
 * them.
 */
#include "framework/core/Item.h"

#include <fmt/format.h>

#include "framework/core/Saturate.h"

namespace Tolvex {

Item Item::operator+(const Item& other) const {
    return {Type, UID, Saturate::Add(Amount, other.Amount), Saturate::Add(MaxAmount, other.MaxAmount)};
}

Item Item::operator-(const Item& other) const {
    return {Type, UID, Saturate::Subtract(Amount, other.Amount), Saturate::Subtract(MaxAmount, other.MaxAmount)};
}

std::string Item::ToString() const { return fmt::format("Item: {0}/{1} [{2}/{3}]", Type, UID, Amount, MaxAmount); }

namespace ExtensionMethods {

bool TypeUIDEqual(const Item* i1, const Item* i2) {
    // One emptiness test on each side is enough, because equality carries it over to the other.
    return i1 && i2 && !i1->Type.empty() && !i2->UID.empty() && i1->Type == i2->Type && i1->UID == i2->UID;
}

Item* GetFirstWithTypeUID(ItemList& list, const Item* other) {
    const auto found = std::ranges::find_if(list, [&](const Item& item) { return TypeUIDEqual(&item, other); });
    // The pointer goes into the list and lasts only until the list reallocates.
    return found == list.end() ? nullptr : &*found;
}

bool IsLootBox(const Item* item) { return item && item->Type == "LootBox"; }
bool IsResource(const Item* item) { return item && item->Type == "Resource"; }

}  // namespace ExtensionMethods
}  // namespace Tolvex
