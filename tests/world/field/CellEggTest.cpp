/*
 * Lays eggs of chosen rarities and checks what opening them yields: bees, repeat eggs, pollen or
 * honey, a save, and the portal behind the end egg. Eggs are opened by contact through Touch,
 * directly through EggOpenBehavior, or by watching an advertisement. Random outcomes are sampled
 * many times and compared as counts, with the chance table replaced where a test needs known odds.
 */
#include <fmt/format.h>

#include "platform/sdk/LocalAdMediation.h"
#include "platform/sdk/SdkProviders.h"
#include "world/field/CellTest.h"

using enum CellState;

namespace {

class CellEggTest : public CellTest {
protected:
    static Cell& LayEgg(EggRare rarity) {
        Cell& cell = MakeCell(2, 6, Opened);
        cell.SettupSpecificEgg(rarity);
        return cell;
    }

    /// From Common to Enchanted. The table must not have been read yet.
    static void SetChances(std::array<int, 8> chances) {
        // The 28 line breaks leave 28 empty rows, so the eight chances fill rows 29 to 36, one to
        // a row, and the closing 0 takes row 37.
        Balance().SetListOfChansesCSV(std::string(28, '\n') + fmt::format("{}\n0", fmt::join(chances, "\n")));
    }

    static std::map<EggRare, int> Roll(int times) {
        std::map<EggRare, int> counts;
        for (int i = 0; i < times; ++i) {
            CellAt(8, 5).PickEggRareType();
            // A rarity enters the map only when it is rolled, so callers can compare the whole map
            // or its size to prove that no other rarity came up.
            ++counts[CellAt(8, 5).EggRareType];
        }
        return counts;
    }
};

TEST_F(CellEggTest, ALowEggComesBackTwiceAndAHighOneNever) {
    // A Rare egg hatches once and comes back twice, 1 + 2 = 3 bees, so the fourth round finds
    // nothing to hatch. An Epic egg gives its one bee in the first round.
    for (auto [rarity, bees] : {std::pair(EggRare::Rare, 3u), {EggRare::Epic, 1u}}) {
        BootWith([](GameplayStats& stats) { stats._honey = 1e6; });
        Cell& cell = LayEgg(rarity);
        for (int round = 0; round < 4; ++round) {
            Touch(cell, 2.1f);
            // At 59 seconds the egg must still be away; the sixtieth completes the wait, so the
            // next round can touch it again.
            Pass(59);
            EXPECT_NE(cell.CurrentCellState(), Egg);
            Pass(1);
        }
        ASSERT_EQ(Stats().BeesData.size(), bees);
        EXPECT_EQ(Stats().BeesData[0]->BeeLevel, static_cast<BeeRareType>(rarity));
        EXPECT_EQ(cell.CurrentCellInfo.LoopSpawn, 0);
    }
}

TEST_F(CellEggTest, TheSaveThatAHatchingMakesHoldsTheBeeButNotItsEgg) {
    Boot();
    LayEgg(EggRare::Epic).EggOpenBehavior(/*withAd=*/false);
    EXPECT_EQ(Saved().BeesData.size(), 1u);
    // Row 2 holds positions 5 to 7, so index 1 is position 6, the cell LayEgg uses.
    EXPECT_EQ(Saved().CurrentCellsInfoList[2][1].CurrentCellState, Opened);
}

TEST_F(CellEggTest, TheHighRaritiesAreCappedByWorldAndTheRollAlwaysEnds) {
    // Only Mythical has a chance in this table. Once the cap is reached the roll must fall back to
    // Common instead of trying for ever: in world 1, ten rolls give 3 Mythical and 7 Common.
    for (auto [world, cap] : {std::pair(1, 3), {2, 2}, {9, 1}}) {
        BootWith([world = world](GameplayStats& stats) { stats.SetWorld(world); });
        SetChances({0, 0, 0, 0, 0, 100, 0, 0});
        EXPECT_EQ(Roll(10), (std::map<EggRare, int>{{EggRare::Common, 10 - cap}, {EggRare::Mythical, cap}}));
    }
    BootWith();
    // The chances add up to 75, and the remaining 25 percent comes out as Surprize, hence about
    // 250 of 1000 rolls.
    SetChances({50, 0, 25, 0, 0, 0, 0, 0});
    auto counts = Roll(1000);
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_NEAR(counts[EggRare::Rare], 250, 50);
    EXPECT_NEAR(counts[EggRare::Surprize], 250, 50);
}

TEST_F(CellEggTest, ASurpriseIsMostlyPollenSometimesHoneyAndRarelyABee) {
    BootWith();
    const float reward = Balance().GetSurptizeReward(3, 1);
    for (int i = 0; i < 200; ++i) {
        LayEgg(EggRare::Surprize).EggOpenBehavior(/*withAd=*/false);
        utcNow += std::chrono::seconds(1);
    }
    // Dividing by the reward of one egg turns the totals into numbers of eggs: of 200, about 130
    // give pollen (65 percent), 60 honey (30 percent) and 10 a bee (5 percent).
    EXPECT_NEAR(Stats().Pollen() / reward, 130, 20);
    EXPECT_NEAR(Stats().Honey() / reward, 60, 20);
    EXPECT_NEAR(static_cast<double>(Stats().BeesData.size()), 10, 8);
}

TEST_F(CellEggTest, WithoutHoneyAnEggOpensForAnAdvertisementThatIsWatchedToTheEnd) {
    BootWith();
    Cell& cell = LayEgg(EggRare::Uncommon);
    pilot.FlyTo(cell);
    finger.Wait(1);

    // The advertisement for the first tap is already loaded, so the failures hit the loads after
    // it. That leaves none ready at the second tap, while the later ten seconds are long enough
    // for a load to succeed.
    static_cast<LocalAdMediation&>(Sdks::GetAdMediation()).FailNextLoads(AdFormat::Rewarded, 2);
    finger.Tap("EggAd");
    CloseAdEarly();
    finger.Wait(1);
    finger.Tap("EggAd");
    finger.Wait(0.5f);
    EXPECT_TRUE(Shows("not ready"));
    EXPECT_EQ(cell.CurrentCellState(), Egg);

    finger.Wait(10);
    finger.Tap("EggAd");
    WatchAd();
    EXPECT_EQ(cell.CurrentCellState(), Opened);
    EXPECT_EQ(Stats().BeesData.size(), 1u);
    EXPECT_FALSE(Finger::CanTap("EggAd"));
}

TEST_F(CellEggTest, TheEndEggShowsThePortal) {
    BootWith([](GameplayStats& stats) { stats._honey = 1e6; });
    Cell& cell = CellAt(20, 6);
    EXPECT_EQ(cell.EndEggHealthText->Text(), "???");
    MakeCell(20, 6, EndEgg);
    const float price = 1.1f * Balance().GetHealthForCell(21);
    // Booting again makes the price text come from the saved cell rather than from the call that
    // made it.
    QuitAndBoot();
    EXPECT_EQ(CellAt(20, 6).EndEggHealthText->Text(), "<sprite=1>" + GameMode::ConventToProperString(price));

    Touch(CellAt(20, 6), 3);
    EXPECT_NEAR(Stats().Honey(), 1e6 - price, price / 100);
    QuitAndBoot();
    EXPECT_TRUE(CellAt(20, 6).Portal->Active());
    EXPECT_EQ(CellAt(20, 6).EndEggHealthText->Text(), "");
}

}  // namespace
