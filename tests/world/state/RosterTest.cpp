/*
 * Exercises the list of owned bees and what hangs on it: its order, the team multiplier, the undo
 * cache for enchantments, the tutorials that certain bees start, and the chest cost derived from
 * the same stats. Bees enter through AddNewBee() or AddCraftBot(), and the tests then look at the
 * live stats, the scene or the save file.
 */
#include "play/PlayTest.h"
#include "world/bees/BeeStats.h"

using enum BeeRareType;

namespace {

using RosterTest = PlayTest;

BeeDataPtr TeamBee(BeeRareType rarity, float teamSpeed) {
    BeeDataPtr bee = MakeBeeData(rarity);
    bee->TeamSpeedModifier = teamSpeed;
    return bee;
}

TEST_F(RosterTest, StaysSortedWithItsTeamMultipliersAlsoOverARestart) {
    BootWith();
    const BeeDataPtr bees[] = {TeamBee(Common, 1.2f), TeamBee(Epic, 1.5f), TeamBee(Rare, 0.9f), TeamBee(Epic, 1)};
    for (const BeeDataPtr& bee : bees) SingletoneMain::I().AddNewBee(bee);
    // The rarest come first, and the two Epic bees keep the order in which they arrived.
    EXPECT_THAT(Stats().BeesData, testing::ElementsAre(bees[1], bees[3], bees[2], bees[0]));
    // 1.2 * 1.5 * 1 is 1.8. The Rare bee's 0.9 is left out: a modifier below one does not slow the
    // team.
    EXPECT_FLOAT_EQ(SingletoneMain::I().TeamBeeDataParameters.TeamSpeedModifier, 1.8f);

    // A bee that is already in the list is refused with an error, and the count of four after the
    // restart shows that it was not added.
    SingletoneMain::I().AddNewBee(bees[0]);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Something went wrong"));

    QuitAndBoot();
    EXPECT_FLOAT_EQ(SingletoneMain::I().TeamBeeDataParameters.TeamSpeedModifier, 1.8f);
    ASSERT_EQ(GameMode::I().AllBeesScene.size(), 4u);
    EXPECT_EQ(GameMode::I().AllBeesScene[3]->BeeData, Stats().BeesData[3]);
    EXPECT_EQ(Stats().BeesData[3]->DataId, "beeBotStart3");
}

TEST_F(RosterTest, BeesBornInOneSecondNeverShareAnUndoStack) {
    BootWith();
    SingletoneMain& main = SingletoneMain::I();
    // No time passes between the two, so a DataId taken from the clock alone would be the same for
    // both.
    const BeeDataPtr first = GameMode::I().AddCraftBot(Epic), second = GameMode::I().AddCraftBot(Epic);

    const BeeDataPtr once = MakeBeeData(Epic), twice = MakeBeeData(Epic);
    once->Enchantment1 = twice->Enchantment1 = Enchantment::Agility;
    main.ChangeBeeStats(first, once);
    EXPECT_FALSE(main.IsCacheContainingEnchantmentForBee(first->DataId)) << "a plain bee leaves nothing to undo";
    main.ChangeBeeStats(once, twice);
    EXPECT_FALSE(main.IsCacheContainingEnchantmentForBee(second->DataId));
    // The undo entry is found under the DataId of first, although first itself has already been
    // replaced by once.
    EXPECT_EQ(main.RestoreFromCache(first->DataId), once);
    EXPECT_THAT(Stats().BeesData, testing::ElementsAre(once, second));
}

TEST_F(RosterTest, TheThirdCommonAndTheFirstEpicBeeStartTheirTutorialsAndSave) {
    Boot();
    for (BeeRareType rarity : {Common, Common, Rare}) SingletoneMain::I().AddNewBee(MakeBeeData(rarity));
    // Two Common bees and a Rare one start no tutorial, so nothing has been written yet; the next
    // bee brings the first save.
    EXPECT_FALSE(std::filesystem::exists(outside.dataFolder / "save.json"));

    SingletoneMain::I().AddNewBee(MakeBeeData(Common));
    EXPECT_EQ(Saved().MergeTutorialStatus, TutorialStatus::Activated);
    EXPECT_EQ(Saved().EnchantTutorialStatus, TutorialStatus::NotActivated);
    SingletoneMain::I().AddNewBee(MakeBeeData(Epic));
    EXPECT_EQ(Saved().EnchantTutorialStatus, TutorialStatus::Activated);
}

TEST_F(RosterTest, AChestHoldsTheAverageCostTimesTheRootOfTheCellsOpened) {
    BootWith();
    // With no cell opened there is no average, and the cost is zero instead of a division by zero.
    EXPECT_EQ(SingletoneMain::I().ReturnChestCost(), 0);
    Stats().SumCostCounter = 900;
    Stats().OpenedCellCount = 9;
    // 900 / 9 is 100 a cell, and times the root of 9 that is 300; the expected 450 holds a further
    // factor of 1.5.
    EXPECT_FLOAT_EQ(SingletoneMain::I().ReturnChestCost(), 450);
}

}  // namespace
