/*
 * Covers item arithmetic, the catalogue, and the two stores: one for int amounts that clamp, one
 * for numbers without bounds. The store tests subscribe to the change events, because which calls
 * notify, and what a listener may do meanwhile, is part of the contract.
 */
#include <climits>

#include "meta/items/BigNumStore.h"
#include "meta/items/ItemStore.h"
#include "meta/items/ItemsSO.h"
#include "platform/assets/Config.h"
#include "support/EngineTest.h"

namespace Tolvex {
namespace {

using testing::ElementsAre;
using ItemsTest = EngineTest;

Item Gold(int amount, int max = 0) { return {"Resource", "Gold", amount, max}; }

TEST_F(ItemsTest, SumsKeepTheFirstItemsNameAndNeverOverflow) {
    // INT_MAX + 1 stays at INT_MAX while the maximums add up to 3. Below, -2 - INT_MAX would fall
    // one short of INT_MIN and stops there.
    EXPECT_EQ((Gold(INT_MAX, 1) + Item{"LootBox", "Big", 1, 2}).ToString(), "Item: Resource/Gold [2147483647/3]");
    EXPECT_EQ(Gold(-2, 5) - Gold(INT_MAX, 1), Gold(INT_MIN, 4));
}

TEST_F(ItemsTest, ACatalogueRetypesItsEntriesAndKeepsTheFirstOfAName) {
    WriteAsset("shop.json", R"({"OverrideItemsType": "Hat", "WithCost": [
        {"Data": {"UID": "Crown", "Amount": 1}, "Cost": {"Type": "Resource", "UID": "Gold", "Amount": 9}},
        {"Data": {"UID": "Crown", "Amount": 2}}, {}]})");
    const auto shop = LoadConfig<ItemsSO>("shop.json");
    // The sum is 1 + 2, so the first Crown was used and not the second. The added item has no
    // cost, and the 9 Gold survive.
    const ItemWithPrice three = *shop.Get("Crown") + ItemWithPrice("Other", "Other", 2);
    EXPECT_EQ(three.Data, (Item{"Hat", "Crown", 3}));
    EXPECT_EQ(three.Cost, Gold(9));
    EXPECT_FALSE(shop.Get(""));

    EXPECT_FALSE(FromJsonText<ItemsSO>("{}").Get("Crown"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Empty item list!"));
}

TEST_F(ItemsTest, TheInventoryRemovesAllOrNothingAndReportsEachChange) {
    ItemStore store;
    std::vector<std::tuple<int, int, bool>> changes;
    store.EventOnItemChanged.Subscribe(
        [&](const Item& item, int change, bool instant) { changes.emplace_back(item.Amount, change, instant); });
    store.Add(ItemList{Gold(3, 10), Gold(5, 99)});
    // Stacking adds 3 and 5 but keeps the first maximum, unlike operator+, which would give 109.
    EXPECT_EQ(*store.Get("Resource", "Gold"), Gold(8, 10));
    EXPECT_TRUE(store.Has(Gold(8)));
    EXPECT_FALSE(store.Has(Gold(9)));

    ItemList remainders;
    store.Remove({Gold(10), Gold(3), Item{"Resource", "Wax", 4}, Gold(5)}, remainders, /*bRemoveIfZero=*/true);
    // A remainder is the shortfall after a refusal and the amount left after a success: 10 of 8
    // lacks 2, 8 - 3 leaves 5, Wax lacks all 4, and 5 - 5 leaves 0. The two refusals raise no
    // event.
    EXPECT_THAT(remainders, ElementsAre(Gold(2), Gold(5), Item{"Resource", "Wax", 4}, Gold(0)));
    EXPECT_FALSE(store.Get("Resource"));
    EXPECT_EQ(changes, (decltype(changes){{3, 3, false}, {8, 5, false}, {5, -3, true}, {0, -5, true}}));
}

TEST_F(ItemsTest, AListenerMayEmptyTheInventoryInTheMiddleOfARemoval) {
    ItemStore store;
    store.Add(Gold(2));
    store.EventOnItemChanged.Subscribe([&](auto&&...) { store.Clear(); });
    Item remainder;
    // The listener clears the store while Remove is still at work, so Remove must not rely on an
    // entry that it found before the event.
    EXPECT_TRUE(store.Remove(*store.Get(Gold(0)), remainder, false, /*bRemoveIfZero=*/true));
    EXPECT_THAT(store.Data, testing::IsEmpty());
}

TEST_F(ItemsTest, CoefficientsCountToTwoDecimals) {
    // The coefficient loses its third decimal, so 0.125 counts as 0.12. The product is cut towards
    // zero, -3.5 to -3, and NAN leaves the amount alone.
    const std::tuple<int, float, int> cases[] = {
        {1000, 1.5f, 1500}, {1000, 0.333f, 330}, {1000, 0.125f, 120}, {-7, 0.5f, -3}, {1000, NAN, 1000}};
    for (const auto& [amount, coefficient, expected] : cases) {
        BigNum number{"Wax", amount};
        number.ApplyCoef(coefficient);
        EXPECT_EQ(number.Amount.Text(), std::to_string(expected));
    }
}

TEST_F(ItemsTest, BigAmountsHaveNoCeilingAndNoFloor) {
    BigNumStore store;
    int changes = 0;
    store.EventOnBigNumChange.Subscribe([&](auto&&...) { ++changes; });
    EXPECT_FALSE(store.Remove({"Wax", 1}));
    EXPECT_FALSE(store.Add({"", 1}));
    // Get on a missing name hands out a number outside the store, so this 5 is lost: the total
    // below is exactly twice INT64_MAX.
    store.Get("Wax")->Amount = 5;
    EXPECT_FALSE(store.Has({"Wax", 0}));

    store.Add({"Wax", INT64_MAX});
    store.Add(*store.Get("Wax"));
    EXPECT_EQ(store.Get("Wax")->ToString(), "BigNum [ Wax , 18446744073709551614 ]");
    // Removing 3 more than there is succeeds and leaves -3, where ItemStore would refuse.
    EXPECT_TRUE(store.Remove({"Wax", store.Get("Wax")->Amount + 3}));
    EXPECT_EQ(store.Get("Wax")->Amount, -3);
    EXPECT_EQ(changes, 3);

    EXPECT_FALSE(store.Remove({"Silk", 1}));
    EXPECT_THAT(TakeErrors(), ElementsAre("Unable remove BigNum -> there is no such number!"));
}

}  // namespace
}  // namespace Tolvex
