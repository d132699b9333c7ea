/*
 * Checks how bees inherit, roll, upgrade and lose enchantments, and what a bulk merge offers for a
 * roster. Slots is the small value through which the tests build bees and compare them. The first
 * test and the last work on bare data without booting a game; the others boot one with a chosen
 * roster, go through the rules singleton, and in part look at the save and the scene as well.
 */
#include <map>

#include "play/PlayTest.h"
#include "progression/merge/BonusMergeOffer.h"
#include "progression/modify/Extensions.h"
#include "progression/modify/SingleToneBeeModify.h"
#include "world/bees/BeeStats.h"

namespace {

using enum BeeRareType;
using enum Enchantment;

struct Slots {
    Enchantment first = Empty;
    int firstLevel = 1;
    Enchantment second = Empty;
    int secondLevel = 1;

    bool operator==(const Slots&) const = default;
};

Slots SlotsOf(const BeeData& bee) { return {bee.Enchantment1, bee.EchantLevel1, bee.Enchantment2, bee.EchantLevel2}; }

BeeDataPtr BeeWith(Slots slots, BeeRareType rarity = Epic) {
    // Filled by position, so this relies on BeeData beginning with the rarity, then each slot's
    // enchantment and level.
    return std::make_shared<BeeData>(BeeData{rarity, slots.first, slots.firstLevel, slots.second, slots.secondLevel});
}

class BeeModifyRulesTest : public PlayTest {
protected:
    static SingleToneBeeModify& Rules() { return SingleToneBeeModify::I(); }

    /// Every ordinary enchantment is then worth ten times its level, whatever the designers have chosen.
    void BootWithRoster(const std::vector<BeeDataPtr>& roster = {}) {
        BootWith([&](GameplayStats& stats) { stats.BeesData = roster; });
        // A failed ASSERT leaves only this helper; the calling test would go on.
        ASSERT_EQ(Rules().enchantLevelsSo.EnchantPairs.size(), 8u);
        for (EnchantPair& pair : Rules().enchantLevelsSo.EnchantPairs) pair.LevelValues = {10, 20, 30, 40, 50};
    }
};

TEST_F(BeeModifyRulesTest, EachSlotIsInheritedFromTheFirstSourceWithItsHighestLevel) {
    // The two slots are settled apart, and a tie goes to the earlier source. An empty slot has
    // level 1 too, so in the second case the first source's empty slot beats Agility 1. In the
    // third, Agility 4 comes before Harvests 4.
    const std::pair<std::array<Slots, 3>, Slots> cases[] = {
        {{{{}, {Agility, 1}, {Harvests, 3, Capacity, 2}}}, {Harvests, 3, Capacity, 2}},
        {{{{}, {Agility, 1}, {}}}, {}},
        {{{{Agility, 4}, {Harvests, 4}, {Capacity, 1, Agility, 5}}}, {Agility, 4, Agility, 5}},
        {{{{Agility, 5, Glittering, 2}, {Super_Fast, 6}, {}}}, {Super_Fast, 6, Glittering, 2}},
    };
    for (const auto& [sources, expected] : cases) {
        BeeData bee;
        Extensions::SetMergedEnchantment(bee,
                                         std::array{BeeWith(sources[0]), BeeWith(sources[1]), BeeWith(sources[2])});
        EXPECT_EQ(SlotsOf(bee), expected);
    }
}

TEST_F(BeeModifyRulesTest, EnchantmentsChangeTheirOwnModifiersOnly) {
    BootWithRoster();
    // Level 5 is worth 50, so Agility in both slots multiplies to 1.5 * 1.5 = 2.25, while Capacity
    // 3 adds a plain 30. Two Glittering slots do not add up: 30 and 10 end as 10.
    const std::pair<Slots, BeeData> cases[] = {
        {{}, {}},
        {{Agility, 2}, {.MoveSpeedModifier = 1.2f}},
        {{Agility, 5, Agility, 5}, {.MoveSpeedModifier = 2.25f}},
        {{Harvests, 1, Capacity, 3}, {.HarvestSpeedModifier = 1.1f, .CapacityAdd = 30}},
        {{Loot_Bonus, 4, Conversion_Nectar, 5}, {.ExctractionPollarModifier = 1.4f, .ConversionHoneyModifier = 1.5f}},
        {{Team_Agility, 1, Command_Conversion, 2}, {.TeamSpeedModifier = 1.1f, .TeamConversionModifier = 1.2f}},
        {{Glittering, 3, Glittering, 1}, {.AutoGenerateHoney = 10}},
        {{Super_Fast, 6}, {.MoveSpeedModifier = 1.3f, .HarvestSpeedModifier = 1.3f}},
        {{Super_Workaholik, 6, Capacity, 1}, {.CapacityAdd = 13, .ExctractionPollarModifier = 1.25f}},
        {{Super_Businessman, 6}, {.ConversionHoneyModifier = 1.5f}},
    };
    const auto modifiers = [](const BeeData& bee) {
        return std::array{bee.MoveSpeedModifier,         bee.HarvestSpeedModifier,    bee.CapacityAdd,
                          bee.ExctractionPollarModifier, bee.ConversionHoneyModifier, bee.TeamSpeedModifier,
                          bee.AutoGenerateHoney,         bee.TeamConversionModifier};
    };
    for (const auto& [slots, expected] : cases) {
        EXPECT_EQ(modifiers(*Rules().AcceptNewModifiers(*BeeWith(slots))), modifiers(expected));
    }

    // Without a full row an enchantment is worth 1. Agility has four values instead of five, so
    // even its level 2 gives 1.01; Capacity has no row and adds 1.
    Rules().enchantLevelsSo.EnchantPairs = {{Agility, {50, 50, 50, 50}}};
    EXPECT_EQ(modifiers(*Rules().AcceptNewModifiers(*BeeWith({Agility, 2, Capacity, 5}))),
              modifiers({.MoveSpeedModifier = 1.01f, .CapacityAdd = 1}));
}

TEST_F(BeeModifyRulesTest, RollsKeepToTheirOdds) {
    constexpr int kRolls = 3000;
    BootWithRoster({BeeWith({})});
    std::map<Enchantment, int> firsts;
    std::map<int, int> levels;
    for (int roll = 0; roll < kRolls; ++roll) {
        BeeData bee;
        const Slots slots = SlotsOf(Rules().ModifyParameter(Rules().ModifyParameter(bee, 1), 2));
        ASSERT_EQ(slots.firstLevel == 6, IsSuper(slots.first));
        ASSERT_TRUE(slots.second != slots.first && !IsSuper(slots.second) && slots.secondLevel <= 5);
        ++firsts[slots.first];
        ++levels[slots.firstLevel];
    }
    const auto expectShare = [](int count, double share) {
        // Four standard deviations of a binomial count: one ordinary kind is due 3000 * 0.1125 =
        // 337.5 times, give or take about 69.
        EXPECT_NEAR(count, share * kRolls, 4 * std::sqrt(kRolls * share * (1 - share)));
    };
    for (int kind = 1; kind < kEnchantmentCount; ++kind)
        expectShare(firsts[Enchantment{kind}], kind < 9 ? 0.9 / 8 : 0.1 / 3);
    for (int level = 1; level <= 5; ++level) expectShare(levels[level], 0.9 / 5);

    int secondSlots = 0;
    // The bee is read from the roster for each roll, since EnchantBee refuses one that is not in
    // it. Two rolls in five should fill the second slot.
    for (int roll = 0; roll < 200; ++roll)
        secondSlots += Rules().EnchantBee(Stats().BeesData[0])->Enchantment2 != Empty;
    EXPECT_NEAR(secondSlots, 80, 20);
}

TEST_F(BeeModifyRulesTest, AMergeAndAnUpgradeAreSavedComplete) {
    BootWithRoster({BeeWith({Team_Agility, 2}, Mythical), BeeWith({}, Mythical), BeeWith({}, Mythical)});
    // A copy, because the merge takes these bees out of the roster.
    const auto sources = Stats().BeesData;
    BeeDataPtr bee = Rules().CraftBee(sources[0], sources[1], sources[2]);
    // Three Mythical bees make a Divine one, whose upgrade is Enchanted. The upgrade in the second
    // round finds nothing higher and returns null.
    for (BeeRareType rarity : {Divine, Enchanted}) {
        const GameplayStats saved = Saved();
        ASSERT_EQ(saved.BeesData.size(), 1u);
        EXPECT_EQ(saved.BeesData[0]->BeeLevel, rarity);
        EXPECT_EQ(SlotsOf(*saved.BeesData[0]), (Slots{Team_Agility, 2}));
        EXPECT_FLOAT_EQ(SingletoneMain::I().TeamBeeDataParameters.TeamSpeedModifier, 1.2f);
        bee = Rules().UpgradeBee(bee);
    }
    EXPECT_EQ(bee, nullptr);
    EXPECT_EQ(GameMode::I().AllBeesScene.size(), 1u);
}

TEST_F(BeeModifyRulesTest, AnUndoGoesBackAsFarAsTheFirstEnchantment) {
    BootWithRoster({BeeWith({})});
    const BeeDataPtr first = Rules().EnchantBeeDebug(Stats().BeesData.front(), Agility, 3);
    // The first enchantment cannot be undone. After a reroll, the undo gives back the very object
    // from before it, and the bee in the scene holds that object again.
    EXPECT_EQ(Rules().DeEnchantBee(first->DataId), nullptr);
    Rules().EnchantBee(first);
    EXPECT_EQ(Rules().DeEnchantBee(first->DataId), first);
    EXPECT_EQ(GameMode::I().AllBeesScene.front()->BeeData, first);

    EXPECT_EQ(Rules().EnchantBee(BeeWith({})), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("MISTAKE"));
}

TEST(BonusMergeOffer, PointsChooseThePrizeAndTriplesMakeTheCost) {
    // The results fit 1, 3 and 9 points for the three lower rarities and none for Epic: above 18
    // points the prize is Epic, above 54 Legendary, above 162 Mythical. A triple costs 2000, 4000
    // or 6000 by rarity, and its product joins the next rarity's triples. So {5, 2, 1, 4} has 20
    // points and costs 2000 for three of the five, then 4000 for their product with the other two.
    const struct {
        std::array<int, 4> commonToEpic;
        BeeRareType prize;
        float cost;
    } cases[] = {
        {{5, 2, 1, 4}, Epic, 6000},       {{0, 0, 2, 0}, none, 0},           {{1, 0, 2, 0}, Epic, 0},
        {{9, 0, 0, 0}, none, 10000},      {{27, 0, 0, 0}, Epic, 36000},      {{0, 0, 6, 0}, Epic, 12000},
        {{1, 0, 6, 0}, Legendary, 12000}, {{0, 0, 18, 0}, Legendary, 36000}, {{1, 0, 18, 0}, Mythical, 36000},
        {{0, 0, 0, 9}, none, 0},
    };
    for (const auto& [counts, prize, cost] : cases) {
        std::vector<BeeDataPtr> roster;
        // The same bee object is repeated, so the offer has to count entries and not distinct
        // bees.
        for (int index = 0; int count : counts) roster.insert(roster.end(), count, MakeBeeData(RarityAt(index++)));
        const BonusMergeOffer offer(roster);
        EXPECT_EQ(offer.EndCraftPrize, prize) << testing::PrintToString(counts);
        EXPECT_EQ(offer.endMergeCost, cost) << testing::PrintToString(counts);
    }
}

}  // namespace
