/*
 * Pairs an item for sale with an optional cost and leaves the arithmetic to the item, so sums and
 * differences change the goods but not the price.
 */
#pragma once

#include <optional>

#include "framework/core/Item.h"

namespace Tolvex {

/// Something for sale.
struct ItemWithPrice {
    ItemWithPrice() = default;
    ItemWithPrice(std::string type, std::string uid, int amount) : Data{std::move(type), std::move(uid), amount} {}

    /// Combines what is sold; the price stays this one's.
    ItemWithPrice operator+(const ItemWithPrice& other) const { return Selling(Data + other.Data); }
    ItemWithPrice operator-(const ItemWithPrice& other) const { return Selling(Data - other.Data); }

    std::string ToString() const { return Data.ToString(); }

    Item Data;
    std::optional<Item> Cost;

private:
    // Copies the whole object first, so `Cost` comes along; only `Data` is then replaced.
    ItemWithPrice Selling(Item data) const {
        ItemWithPrice copy = *this;
        copy.Data = std::move(data);
        return copy;
    }
};
BOOST_DESCRIBE_STRUCT(ItemWithPrice, (), (Data, Cost))

}  // namespace Tolvex
