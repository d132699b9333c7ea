/*
 * Boots levels in states where the automatic player could go wrong, lets it play for a set time
 * and then checks what became of the game. One test watches the unloading event at the hive, the
 * other puts a paid merge in its way. Both drive the player through the fixture's finger.
 */
#include "play/PlayTest.h"
#include "playtest/AutoPlayer.h"
#include "progression/tutorials/MergeTutorial.h"
#include "world/bees/BeeStats.h"

namespace {

using enum BeeRareType;

class AutoPlayerTest : public PlayTest {};

TEST_F(AutoPlayerTest, TakesAFullLoadHomeThoughItsHoneyWouldPayForTheNextCell) {
    BootWith([](GameplayStats& stats) { stats._world = 3; });
    Stats().SetHoney(100 * DearestCell());
    int unloads = 0;
    const Subscription unloading = BeeStats::OnPlayerAndBaseCollide.Subscribe([&] { ++unloads; });
    AutoPlayer(finger).Play(60);
    // The handler holds a reference to the local counter, so it has to go before the test returns.
    BeeStats::OnPlayerAndBaseCollide.Unsubscribe(unloading);
    EXPECT_GT(unloads, 0);
    EXPECT_GT(Stats().OpenedCellCount, 0);
}

TEST_F(AutoPlayerTest, AnswersTheResultWindowThatComesOverTheMergeScreen) {
    // The Epic bees that it would merge next are at the end of a long list.
    constexpr int kLegendary = 20, kEpic = 3;
    for (float takeOver = 0; takeOver < 2; takeOver += 0.2f) {
        SCOPED_TRACE(fmt::format("{:.1f} seconds after the payment", takeOver));
        BootWith([](GameplayStats& stats) {
            for (int bee = 0; bee < kLegendary; ++bee) stats.BeesData.push_back(MakeBeeData(Legendary));
            for (int bee = 0; bee < kEpic; ++bee) stats.BeesData.push_back(MakeBeeData(Epic));
            stats._crystals = 1e6f;
        });
        pilot.FlyTo(*GameMode::I().MergeTutorial->MergeBuilding, [] { return GameMode::I().MergePanelOpened; });
        // Somebody else pays for a merge of the first three.
        for (std::string_view button : {"MergeBee0", "MergeBee1", "MergeBee2", "MergeForCrystals"}) {
            ASSERT_TRUE(finger.WaitUntil([&] { return Finger::CanTap(button); }, 3)) << button;
            finger.Tap(button);
        }
        finger.Wait(takeOver);
        EXPECT_NO_THROW(AutoPlayer(finger).Play(4));
        // The merge uses up three of the 20 Legendary bees. A count still at 20 would mean that
        // the payment led to nothing.
        EXPECT_LT(std::ranges::count(Roster(), Legendary), kLegendary) << "The merge that was paid for is lost";
    }
}

}  // namespace
