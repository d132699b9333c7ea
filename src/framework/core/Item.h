#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace Tolvex {

/// So much of something: the record of every reward, price and target.
struct Item {
    /// The category, such as "Resource".
    std::string Type;
    /// Within the type.
    std::string UID;
    int Amount = 0;
    /// Its meaning is the user's: a cap, the upper end of a roll, the seconds that a box needs, a task's target.
    int MaxAmount = 0;

    /// The empty record for a missing item.
    static Item CopyOf(const Item* other) { return other ? *other : Item(); }

    /// This item's type and identifier, with both amounts combined.
    Item operator+(const Item& other) const;
    Item operator-(const Item& other) const;
    bool operator==(const Item&) const = default;

    std::string ToString() const;
};
BOOST_DESCRIBE_STRUCT(Item, (), (Type, UID, Amount, MaxAmount))

using ItemList = std::vector<Item>;

namespace ExtensionMethods {

/// False for a missing item, and for items that lack a type or an identifier.
bool TypeUIDEqual(const Item* i1, const Item* i2);
Item* GetFirstWithTypeUID(ItemList& list, const Item* other);
bool IsLootBox(const Item* item);
bool IsResource(const Item* item);

}  // namespace ExtensionMethods
}  // namespace Tolvex
