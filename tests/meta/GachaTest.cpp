/*
 * Checks drawing from weighted boxes, from bundles of boxes, and the list of what a box may give.
 * The fixture loads one config whose boxes are each built around an edge: a zero weight, weights
 * whose sum exceeds int, no weight, and no rewards. The draws are random, so the tests compare
 * counts within a tolerance or sets of seen values.
 */
#include "meta/gacha/Gacha.h"

#include <set>

#include "platform/storage/JsonForm.h"
#include "support/EngineTest.h"

namespace Tolvex {
namespace {

using testing::ElementsAre;

class GachaTest : public EngineTest {
protected:
    GachaTest() {
        gacha.Init(FromJsonText<GachaConfigSO>(R"({
            "Boxes": [
                {"BoxUID": "Mixed", "RewardsList": [
                    {"Item": {"Type": "Resource", "UID": "Gold", "Amount": 2, "MaxAmount": 5}, "Weight": 1},
                    {"Item": {"Type": "Resource", "UID": "Gold", "Amount": 1, "MaxAmount": 9}, "Weight": 0},
                    {"Item": {"Type": "Resource", "UID": "Wax", "Amount": 1}, "Weight": 3}]},
                {"BoxUID": "Heavy", "RewardsList": [
                    {"Item": {"UID": "A", "MaxAmount": 2147483647}, "Weight": 2147483647},
                    {"Item": {"UID": "B"}, "Weight": 2147483647}]},
                {"BoxUID": "Weightless", "RewardsList": [{"Item": {"UID": "Dust", "Amount": 1, "MaxAmount": 4}}]},
                {"BoxUID": "Bare"}],
            "MultiBoxes": [{"UID": "Pack", "GachaBoxes": [
                {"UID": "Mixed", "Amount": 1, "MaxAmount": 3},
                {"UID": "Lost", "Amount": 1},
                {"UID": "Heavy", "Amount": 2, "MaxAmount": 2}]}]})"));
    }

    Gacha& gacha = SceneObject::Create("Gacha").Add<Gacha>();
};

TEST_F(GachaTest, DrawsFollowTheWeightsAndRollTheWholeRange) {
    const ItemList mixed = *gacha.OpenBox("Mixed", 4000), heavy = *gacha.OpenBox("Heavy", 4000);
    // Wax has weight 3 of 4, so 3000 of 4000 draws are expected, with a standard deviation of
    // about 27.
    EXPECT_NEAR(std::ranges::count(mixed, Item{"Resource", "Wax", 1}), 3000, 120);
    EXPECT_NEAR(std::ranges::count(heavy, "B", &Item::UID), 2000, 120);

    std::set<int> goldAmounts;
    for (const Item& item : mixed) {
        if (item.UID == "Gold") goldAmounts.insert(item.Amount);
    }
    // The zero-weight Gold entry spans 1 to 9, so a 1 or anything above 5 would show that it was
    // drawn.
    EXPECT_THAT(goldAmounts, ElementsAre(2, 3, 4, 5));
}

TEST_F(GachaTest, AMultiBoxLeavesOutTheUpperEndOfItsCounts) {
    std::set<std::size_t> sizes;
    for (int i = 0; i < 100; ++i) sizes.insert(gacha.OpenMultiBox("Pack").size());
    // Mixed gives 1 or 2 items because its 3 is excluded, Lost gives none, and Heavy gives 2
    // although its bounds are equal.
    EXPECT_THAT(sizes, ElementsAre(3, 4));
}

TEST_F(GachaTest, PossibleRewardsMergeTheirRanges) {
    // Gold 2 to 5 and Gold 1 to 9 become one range, even though the second entry has no chance of
    // being drawn.
    EXPECT_EQ(gacha.GetPossibleReward("Mixed"), (ItemList{{"Resource", "Gold", 1, 9}, {"Resource", "Wax", 1}}));
    EXPECT_FALSE(gacha.GetPossibleReward("Bare"));
}

TEST_F(GachaTest, FaultyBoxesGiveWhatTheyCan) {
    EXPECT_FALSE(gacha.OpenBox("Lost", 1));
    EXPECT_EQ(gacha.OpenMultiBox("Lost"), ItemList());
    EXPECT_EQ(gacha.OpenBox("Bare", 1), ItemList());
    // The fallback item comes back with its range 1 to 4 still unrolled.
    EXPECT_EQ(gacha.OpenBox("Weightless", 1), (ItemList{{"", "Dust", 1, 4}}));
    EXPECT_THAT(TakeErrors(), ElementsAre("Rewards are null!", "Couldn't generate reward by weight!"));
}

}  // namespace
}  // namespace Tolvex
