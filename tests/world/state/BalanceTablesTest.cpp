/*
 * Checks the shape of the shipped balance tables rather than single values: amounts must rise
 * along each direction a player advances in, stay below a readable limit, and chances must add up
 * to a hundred. The tests hand small functions to ExpectRising(), which walks one sequence, or to
 * ExpectRisingBlock(), which walks a whole level-by-world block. Sheet amounts are fetched through
 * InWorld(), because the sheet takes its column from the world in the shared stats.
 */
#include <numeric>

#include <fmt/format.h>

#include "play/PlayTest.h"
#include "progression/shop/Upgrades.h"
#include "world/state/SingletoneBalanceSheet.h"

namespace {

constexpr int kWorlds = 20, kLevels = 21, kTopUpgradeLevel = 64;
/// From here on an amount would need a unit beyond "B".
constexpr float kUnreadable = 1e12f;

/// The shipped tables, read as the game reads them. A table that is too short repeats its last value, and one that
/// has slipped by a row or a column answers zero for a label, so either breaks the steady rise of its amounts.
class BalanceTablesTest : public PlayTest {
protected:
    BalanceTablesTest() { BootWith(); }

    // Changes the stats as a side effect, so the sheet it answers is good for this world just
    // until the next call. Amount functions therefore call it anew for each amount.
    static SingletoneBalanceSheet& InWorld(int world) {
        Stats().SetWorld(world);
        return SingletoneBalanceSheet::I();
    }

    // Starting from zero also demands that the first amount is positive. The amount is asked for
    // twice per step and must answer the same both times. A failed ASSERT_GT leaves this helper
    // alone, so the caller goes on with its next sequence. As the amounts rise, testing the last
    // one against the limit covers them all.
    static void ExpectRising(const std::string& what, int first, int last, const std::function<float(int)>& amount) {
        float before = 0;
        for (int i = first; i <= last; ++i) {
            ASSERT_GT(amount(i), before) << what << " " << i;
            before = amount(i);
        }
        EXPECT_LT(before, kUnreadable) << what;
    }

    // Walks the block both ways: 20 sequences of 21 levels, then 21 sequences of 20 worlds.
    static void ExpectRisingBlock(const std::string& name, const std::function<float(int level, int world)>& amount) {
        for (int world = 1; world <= kWorlds; ++world) {
            ExpectRising(fmt::format("{}, world {}, level", name, world), 1, kLevels,
                         [&](int level) { return amount(level, world); });
        }
        for (int level = 1; level <= kLevels; ++level) {
            ExpectRising(fmt::format("{}, level {}, world", name, level), 1, kWorlds,
                         [&](int world) { return amount(level, world); });
        }
    }

    // A fixed price need not fit between its neighbours, so the middle of the two stands in for
    // it: 400 below and 600 above count as 500. This needs neighbours that come from the table;
    // two adjacent fixed levels would call each other without end.
    static float EggPrice(int level, EggRare rarity, int world) {
        SingletoneBalanceSheet& sheet = InWorld(world);
        if (!sheet.IsFixedPriceEgg(level, rarity, world)) return sheet.GetHealthForEgg(level, rarity, world);
        return std::midpoint(EggPrice(level - 1, rarity, world), EggPrice(level + 1, rarity, world));
    }
};

TEST_F(BalanceTablesTest, AmountsRiseWithEveryLevelWorldAndRarity) {
    ExpectRisingBlock("cell", [](int level, int world) { return InWorld(world).GetHealthForCell(level); });
    ExpectRisingBlock("flower", [](int level, int world) { return InWorld(world).GetFlowerLevel(level); });
    ExpectRisingBlock("surprise", [](int level, int world) { return InWorld(world).GetSurptizeReward(level, world); });

    const int common = static_cast<int>(EggRare::Common);
    // Counts through the rarities by their enum numbers, so it relies on these being consecutive
    // and in order of value.
    for (int rarity = common; rarity <= static_cast<int>(EggRare::Surprize); ++rarity) {
        ExpectRisingBlock(fmt::format("egg of rarity {}", rarity),
                          [&](int level, int world) { return EggPrice(level, EggRare(rarity), world); });
    }
    ExpectRising("dearest egg of rarity", common, static_cast<int>(EggRare::Enchanted),
                 [](int rarity) { return EggPrice(kLevels, EggRare(rarity), kWorlds); });
}

TEST_F(BalanceTablesTest, EachWorldsChancesMakeAHundredAndFavourRarerEggs) {
    ExpectRising("mean rarity in world", 1, kWorlds, [](int world) {
        const std::vector<float> chances = InWorld(world).GetListOfChanses(world);
        EXPECT_NEAR(std::reduce(chances.begin(), chances.end()), 100, 0.01f) << "world " << world;
        float sum = 0;
        // Weighs each chance with its index, leaving the last entry out of the weighing although
        // it counts towards the hundred. Chances of 50, 30 and 20 would give 50 * 0 + 30 * 1 = 30.
        // A rising sum means that chances move towards the later entries.
        for (int rarity = 0; rarity < std::ssize(chances) - 1; ++rarity) sum += chances[rarity] * rarity;
        return sum;
    });
}

TEST_F(BalanceTablesTest, EveryUpgradeLevelGivesMoreAndTheLastIsOutOfReach) {
    using namespace Upgrades;
    for (const Upgrade* upgrade : {&kPlayerSpeed, &kHoneyConversion, &kWorkerSpeed, &kWorkerCapacity}) {
        EXPECT_EQ(upgrade->Multiplier(), 1);
        // Level() gives access to the stored level itself, so this sets the level that
        // Multiplier() and Price() then go by.
        const auto at = [&](int level) {
            upgrade->Level() = level;
            return upgrade;
        };
        ExpectRising("multiplier of level", 1, kTopUpgradeLevel, [&](int level) { return at(level)->Multiplier(); });
        ExpectRising("price at level", 1, kTopUpgradeLevel, [&](int level) { return at(level)->Price(); });
        // Level 21 in world 20 is the dearest cell of the block, so a price ten times above it
        // cannot reasonably be paid.
        EXPECT_GT(at(1000)->Price(), 10 * InWorld(kWorlds).GetHealthForCell(kLevels));
    }
}

}  // namespace
