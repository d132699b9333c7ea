/*
 * Plays the merging of bees through the game's own screens and checks what it does to the roster,
 * the crystals and the tutorial. A test boots a save with a chosen roster, flies to the merge
 * building until the panel opens, picks icons and pays with crystals or an advertisement. The
 * steps depend on that order, since icons are tapped on the open panel by their number. The last
 * tests end the level instead and reach the bonus merge that comes before the next world.
 */
#include <fmt/format.h>

#include "platform/render/RenderSystem.h"
#include "platform/sdk/LocalAdMediation.h"
#include "platform/ui/ScreenQuery.h"
#include "play/PlayTest.h"
#include "playtest/AutoPlayer.h"
#include "progression/screens/SingletoneScreenMessage.h"
#include "progression/tutorials/MergeTutorial.h"

namespace {

using enum BeeRareType;
using testing::ElementsAre;
using Rarities = std::vector<BeeRareType>;

// Boot lists in these tests run from the highest rarity down, so the number can be read off the
// list: after {Epic, Rare, Rare} the Epic is MergeBee0.
std::string Bee(int index) { return fmt::format("MergeBee{}", index); }

class MergeTest : public PlayTest {
protected:
    // The tutorial counts as finished unless a test asks otherwise, because a running one
    // restricts which taps are accepted.
    void BootWithBees(const Rarities& bees, float crystals, TutorialStatus tutorial = TutorialStatus::Finished) {
        BootWith([&](GameplayStats& stats) {
            for (BeeRareType rarity : bees) stats.BeesData.push_back(MakeBeeData(rarity));
            stats.SetCrystals(crystals);
            stats.MergeTutorialStatus = tutorial;
        });
    }

    // The flight ends as soon as the panel opens. A failed ASSERT leaves only this helper, not the
    // test that called it. A test that must act while the screen is still coming in passes a
    // shorter wait.
    void FlyIn(float thenWait = 0.8f) {
        pilot.FlyTo(*GameMode::I().MergeTutorial->MergeBuilding, [] { return GameMode::I().MergePanelOpened; });
        ASSERT_TRUE(GameMode::I().MergePanelOpened);
        finger.Wait(thenWait);
    }

    // A tap on a picked icon takes the bee off again, so repeating an index undoes it. Scrolling
    // comes first because an icon further down the grid may be out of view.
    void Pick(std::initializer_list<int> icons) {
        for (int index : icons) {
            finger.ScrollTo(Bee(index));
            finger.Tap(Bee(index));
        }
        finger.Wait(0.3f);
    }

    /// Hammers on the button, wherever it goes, for as long as it can be hit.
    void TapFast(std::string_view button) {
        finger.Tap(button);
        // Six taps at most, counting the first. The loop stops once the button is covered or
        // disabled, which a test of double payment must allow for.
        for (int tap = 0; tap < 5 && Finger::CanTap(button); ++tap) finger.Tap(button);
    }

    /// Three Rare bees are picked on the merge screen, and the advertisement that was ready is closed early. No other
    /// loads.
    void PickThreeAfterTheLastAdvertisement(float crystals) {
        BootWithBees({Rare, Rare, Rare}, crystals);
        FlyIn();
        Pick({0, 1, 2});
        finger.Tap("MergeForAd");
        // Set while the ready advertisement is already on screen, so the failures hit the loads
        // that follow it. The early close grants nothing, and the three bees stay picked.
        Engine::Get<LocalAdMediation>().FailNextLoads(AdFormat::Rewarded, 10);
        CloseAdEarly();
    }

    void AwaitButton(std::string_view button) {
        // Up to six seconds for the animation before the button, then a short margin before anyone
        // taps it.
        ASSERT_TRUE(finger.WaitUntil([&] { return Finger::CanTap(button); }, 6)) << button;
        finger.Wait(0.6f);
    }

    void AcceptResult() {
        AwaitButton("MergeResultOk");
        TapAndWait("MergeResultOk");
    }

    void ReachBonusMerge() {
        // Ends the level directly instead of earning the way to the portal.
        GameMode::I().GameEnd();
        AwaitButton("BonusDecline");
    }

    void GoToNextWorld() {
        // Meant for a game that was booted in world 1. The automatic player gets through whatever
        // still stands before the next world, and the level must have loaded before the roster is
        // read.
        AutoPlayer(finger).Play(20, [] { return Stats().World() == 2; });
        WaitForLevel();
        ASSERT_EQ(Stats().World(), 2);
    }
};

TEST_F(MergeTest, TheTutorialLeadsToAFirstMergeAndPaysForIt) {
    BootWithBees({Rare, Common, Common}, 500, TutorialStatus::NotActivated);
    // The third Common bee, without which the tutorial would have nothing to merge. The icons are
    // now Rare at 0 and Common at 1 to 3.
    GameMode::I().AddCraftBot(Common);
    finger.Wait(8);
    FlyIn();
    // The tutorial raises the 500 to 2000, the exact price of merging three Common bees, so the
    // purse is empty after the merge.
    EXPECT_EQ(Stats().Crystals(), 2000);
    TapAndWait("MergeClose");
    // The tutorial ignores the close button: the game is still frozen under the panel.
    EXPECT_EQ(Time::Scale(), 0);

    // Only the taps on which the hand points count.
    Pick({0, 3, 1, 1, 2});
    EXPECT_FALSE(Finger::CanTap("MergeForCrystals"));
    // Of the five taps only the first on 1 and the one on 2 counted. The 3 came too early and the
    // second tap on 1 did not take it back, so one bee is still missing.
    Pick({3});
    EXPECT_FALSE(Finger::CanTap("MergeForAd"));
    finger.Tap("MergeForCrystals");
    AcceptResult();
    EXPECT_THAT(Roster(), ElementsAre(Rare, Uncommon));
    EXPECT_EQ(Saved().Crystals(), 0);
    EXPECT_EQ(Saved().MergeTutorialStatus, TutorialStatus::Finished);

    // An upgrade is offered after the merge, but with no crystals left it cannot be bought.
    EXPECT_FALSE(Finger::CanTap("UpgradeForCrystals"));
    TapAndWait("UpgradeDecline");
    TapAndWait("MergeClose");
    TapAndWait("RateUsDecline");
    EXPECT_TRUE(Pilot::CanSteer());
    EXPECT_EQ(Stats().World(), 1);
}

TEST_F(MergeTest, TheTutorialLetsGoOfAPlayerWithoutThreeCommonBees) {
    // Only two Common bees, so the tutorial cannot be completed. It must neither hold the player
    // on the screen nor pay out the crystals.
    BootWithBees({Rare, Rare, Rare, Common, Common}, 0, TutorialStatus::Activated);
    finger.Wait(8);
    FlyIn();
    TapAndWait("MergeClose");
    EXPECT_TRUE(Pilot::CanSteer());
    EXPECT_EQ(Stats().Crystals(), 0);

    // The bee still stands at the building, so it has to leave before it can enter anew.
    pilot.FlyTo(CellAt(0, 6));
    FlyIn();
    Pick({0, 1, 2});
    finger.Tap("MergeForAd");
    WatchAd();
    AcceptResult();
    EXPECT_THAT(Roster(), ElementsAre(Epic, Common, Common));
    EXPECT_EQ(Stats().MergeTutorialStatus, TutorialStatus::Finished);
}

TEST_F(MergeTest, OnlyBeesOfTheFirstOnesRarityCanJoinIt) {
    BootWithBees({Epic, Rare, Rare, Rare, Rare}, 6000);
    FlyIn();
    Pick({1});
    // The first pick was a Rare, which shuts out the Epic.
    EXPECT_FALSE(Finger::CanTap(Bee(0)));
    Pick({2, 3});
    // With three bees picked, even a fourth of the right rarity is out of reach.
    EXPECT_FALSE(finger.ScrollTo(Bee(4)));
    // Puts bee 2 back, leaving 1 and 3, so that bee 4 can take the free place.
    Pick({2});
    EXPECT_FALSE(Finger::CanTap("MergeForCrystals"));
    Pick({4});
    EXPECT_TRUE(Finger::CanTap("MergeForCrystals"));
}

TEST_F(MergeTest, ThePriceClimbsWithTheRarityAndTheTopCannotBeMerged) {
    // One entry for each rarity below the top, dearest first, matching the groups of three icons:
    // 3 to 5 cost 486000, and 21 to 23 cost 2000.
    const std::pair<float, std::string_view> prices[] = {{486000, "486 K"}, {162000, "162 K"}, {54000, "54 K"},
                                                         {18000, "18 K"},   {6000, "6 K"},     {4000, "4 K"},
                                                         {2000, "2 K"}};
    Rarities bees;
    for (int index = kRarityCount - 1; index >= 0; --index) bees.insert(bees.end(), 3, RarityAt(index));
    BootWithBees(bees, 1e9f);
    FlyIn();
    Pick({0, 1, 2});
    EXPECT_TRUE(Shows("Highest rarity"));
    EXPECT_FALSE(Finger::CanTap("MergeForCrystals") || Finger::CanTap("MergeForAd"));

    for (int first = 0; auto [price, text] : prices) {
        // Takes the previous three off. In the first round these are the bees of the top rarity,
        // and `first` then moves from 0 to 3.
        Pick({first, first + 1, first + 2});
        first += 3;
        // One crystal short. Sums of this size are still exact as floats, so the difference is not
        // rounded away.
        Stats().SetCrystals(price - 1);
        Pick({first, first + 1, first + 2});
        EXPECT_TRUE(Shows(text)) << text;
        EXPECT_FALSE(Finger::CanTap("MergeForCrystals")) << text;
        Stats().SetCrystals(price);
        // The purse was changed behind the panel's back. Taking one bee off and putting it back
        // makes the panel judge the price again.
        Pick({first, first});
        EXPECT_TRUE(Finger::CanTap("MergeForCrystals")) << text;
    }
}

TEST_F(MergeTest, CrystalsBuyOneMergeAndOneUpgradeHoweverFastTheTaps) {
    BootWithBees(Rarities(6, Common), 20000);
    FlyIn();
    Pick({0, 1, 2});
    TapFast("MergeForCrystals");
    // These icons stand for bees that are gone.
    Pick({0, 1, 2});
    EXPECT_FALSE(Finger::CanTap("MergeForCrystals"));
    AcceptResult();
    TapFast("UpgradeForCrystals");
    // Three of six bees became one Uncommon, which the upgrade made Rare, so four are left. Of
    // 20000 crystals 2000 went on the merge and 4000 on the upgrade; a second charge for either
    // would show in the 14000.
    EXPECT_THAT(Roster(), ElementsAre(Rare, Common, Common, Common));
    EXPECT_EQ(Saved().Crystals(), 14000);

    finger.Wait(0.1f);
    EXPECT_TRUE(Shows("14 K"));
    // The grid has been filled anew: the Rare bee holds icon 0 and the Common ones follow.
    Pick({1, 2, 3});
    finger.Tap("MergeForCrystals");
    AcceptResult();
    TapAndWait("UpgradeDecline");
    TapAndWait("MergeClose");
    EXPECT_THAT(Roster(), ElementsAre(Rare, Uncommon));
    EXPECT_TRUE(Pilot::CanSteer());
}

TEST_F(MergeTest, ABurstIsGoneFiveSecondsLaterThoughTheScreenKeepsTheGameFrozen) {
    BootWithBees(Rarities(3, Common), 2000);
    FlyIn();
    Pick({0, 1, 2});
    finger.Tap("MergeForCrystals");
    ASSERT_TRUE(finger.WaitUntil([] { return SceneObject::Find("MergeBurst") != nullptr; }, 3));
    // The two waits enclose the five seconds: at 4.8 the burst is still there, at 5.2 it is gone.
    // Since the time scale stays 0, its life cannot be counted in scaled time.
    finger.Wait(4.8f);
    EXPECT_NE(SceneObject::Find("MergeBurst"), nullptr);
    finger.Wait(0.4f);
    EXPECT_EQ(SceneObject::Find("MergeBurst"), nullptr);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(MergeTest, OnlyAnAdvertisementWatchedToItsEndMergesOrUpgrades) {
    BootWithBees({Mythical, Mythical, Mythical}, 0);
    FlyIn();
    Pick({0, 1, 2});
    // Each button with the rarity that must stand until its advertisement is watched. The merge
    // turns Mythical into Divine, the upgrade turns Divine into Enchanted.
    for (const auto& [button, before] : {std::pair("MergeForAd", Mythical), std::pair("UpgradeForAd", Divine)}) {
        finger.Tap(button);
        CloseAdEarly();
        // Leaves time for a late reward to show up and for the next advertisement to load.
        finger.Wait(3);
        EXPECT_EQ(Roster().front(), before);
        finger.Tap(button);
        WatchAd();
        if (before == Mythical) AcceptResult();
    }
    EXPECT_THAT(Roster(), ElementsAre(Enchanted));
    EXPECT_TRUE(Finger::CanTap("MergeClose"));
    EXPECT_GT(TimesReported("merge_three_bee"), 0);
    EXPECT_GT(TimesReported("upgrade_crafted_bee"), 0);
}

TEST_F(MergeTest, AMissingAdvertisementIsReportedOverTheScreenAndItsWindow) {
    PickThreeAfterTheLastAdvertisement(6000);
    TapAndWait("MergeForAd");
    EXPECT_TRUE(Shows("not ready"));
    EXPECT_TRUE(finger.WaitUntil([] { return !Shows("not ready"); }, 10));

    // The 6000 crystals are the exact price of three Rare bees, so the merge goes through without
    // an advertisement and leads to the upgrade window.
    finger.Tap("MergeForCrystals");
    AcceptResult();
    finger.Wait(3);
    TapAndWait("UpgradeForAd");
    EXPECT_TRUE(Shows("not ready"));
    EXPECT_TRUE(Finger::CanTap("UpgradeDecline"));
}

TEST_F(MergeTest, AMissingAdvertisementIsReportedOverTheScreenThoughTheFieldReportedItAMomentAgo) {
    PickThreeAfterTheLastAdvertisement(0);
    TapAndWait("MergeClose");
    pilot.FlyTo(CellAt(0, 6));

    // As an offer's icon does.
    SingletoneScreenMessage::I().ShowMessage_AdNotReady();
    finger.Wait(0.4f);
    EXPECT_TRUE(Shows("not ready"));
    FlyIn(0.3f);
    Pick({0, 1, 2});
    // The message from the field must not linger over the merge screen, yet having been shown a
    // moment ago must not suppress it when the button is tapped here.
    EXPECT_FALSE(Shows("not ready"));
    finger.Tap("MergeForAd");
    finger.Wait(0.3f);
    EXPECT_TRUE(Shows("not ready"));
    EXPECT_TRUE(finger.WaitUntil([] { return !Shows("not ready"); }, 3));
    TapAndWait("MergeClose");
    finger.Wait(3);
    EXPECT_TRUE(Pilot::CanSteer());
}

TEST_F(MergeTest, AScreenClosedAtOnceOrInMidMergeLeavesTheGameRunning) {
    BootWithBees({Divine, Divine, Divine}, 486000);
    FlyIn(0.5f);
    TapAndWait("MergeClose");
    EXPECT_TRUE(Pilot::CanSteer());

    pilot.FlyTo(CellAt(0, 6));
    FlyIn();
    Pick({0, 1, 2});
    finger.Tap("MergeForCrystals");
    // Closing while the merge runs must not lose the result, which still has to be accepted before
    // steering returns.
    finger.Tap("MergeClose");
    // An Enchanted bee is offered no upgrade.
    AcceptResult();
    EXPECT_TRUE(Pilot::CanSteer());
}

TEST_F(MergeTest, ALargeRosterDrawsOnlyWhatIsInViewAndNoWorldBehindIt) {
    const auto draw = []() -> const DrawList& { return Engine::Get<RenderSystem>().BuildDrawList(); };
    BootWithBees(Rarities(200, Common), 0);
    FlyIn(0.2f);
    // The world is still drawn while the screen comes in. It may drop out only once it is covered,
    // and must be back as soon as the screen closes.
    EXPECT_TRUE(draw().World());
    finger.Wait(0.5f);
    ASSERT_TRUE(finger.ScrollTo(Bee(199)));
    EXPECT_FALSE(draw().World());
    // A bound that 200 bees would break if icons outside the view were drawn too.
    EXPECT_LT(draw().ScreenQuads().size(), 1000u);
    finger.Tap("MergeClose");
    EXPECT_TRUE(draw().World());
}

TEST_F(MergeTest, TheAutomaticPlayerFindsTheTutorialsBeesFarDownTheGrid) {
    Rarities bees(30, Uncommon);
    // The only bees the tutorial accepts sit at icons 30 to 32, so the player has to scroll.
    // Merging them leaves 33 - 3 + 1 = 31 bees, all Uncommon.
    bees.insert(bees.end(), 3, Common);
    BootWithBees(bees, 0, TutorialStatus::Activated);
    AutoPlayer(finger).Play(60, [] { return Stats().BeesData.size() == 31 && Pilot::CanSteer(); });
    EXPECT_EQ(Roster(), Rarities(31, Uncommon));
    EXPECT_TRUE(Pilot::CanSteer());
}

TEST_F(MergeTest, TheBonusBeeIsGrantedAndPaidForOnce) {
    BootWithBees({Rare, Uncommon, Uncommon, Common, Common, Common, Common, Common}, 20000, TutorialStatus::Activated);
    ReachBonusMerge();
    EXPECT_EQ(TimesLogged("EndCraftPrize: Epic sum 20 cost 6000"), 1);
    // Read once, because the button moves away after the first tap. Each later press lands 70
    // lower, following the offer down to 350 below the start.
    const Vec2 button = ScreenQuery::ButtonsNamed("BonusForCrystals").front().rect.Center();
    // The offer slides down past the finger.
    for (int tap = 0; tap < 6; ++tap) {
        finger.Press(button - Vec2(0, 70.0f * tap));
        finger.Release();
    }
    AwaitButton("BonusBeeOk");
    EXPECT_FALSE(Finger::CanTap("NextWorld"));
    TapFast("BonusBeeOk");
    GoToNextWorld();
    // The bonus bee replaces the whole roster, and 20000 - 6000 = 14000 shows that only one of the
    // six presses was charged.
    EXPECT_THAT(Roster(), ElementsAre(Epic));
    EXPECT_EQ(Stats().Crystals(), 14000);
    EXPECT_EQ(Stats().MergeTutorialStatus, TutorialStatus::NotActivated);
}

TEST_F(MergeTest, AnAdvertisementGivesABetterBonusBee) {
    BootWithBees({Rare, Rare, Common}, 0);
    ReachBonusMerge();
    EXPECT_FALSE(Finger::CanTap("BonusForCrystals"));
    finger.Tap("BonusForAd");
    CloseAdEarly();
    finger.Wait(3);
    // Closing early must leave the old roster whole, since the bonus merge consumes every bee.
    EXPECT_EQ(Roster().size(), 3u);
    finger.Tap("BonusForAd");
    WatchAd();
    GoToNextWorld();
    EXPECT_THAT(Roster(), ElementsAre(Legendary));
    EXPECT_GT(TimesReported("end_merge"), 0);
}

TEST_F(MergeTest, DecliningTheBonusMergeAsksFirstAndCostsNothing) {
    BootWithBees({Epic, Rare, Rare, Rare}, 7000);
    ReachBonusMerge();
    TapAndWait("BonusDecline");
    // The first decline only opens a question. BonusBack returns to the offer, BonusLeave
    // confirms.
    EXPECT_FALSE(Finger::CanTap("BonusForCrystals"));
    TapAndWait("BonusBack");
    EXPECT_TRUE(Finger::CanTap("BonusForCrystals"));
    TapAndWait("BonusDecline");
    TapAndWait("BonusLeave");
    GoToNextWorld();
    EXPECT_THAT(Roster(), ElementsAre(Epic));
    EXPECT_EQ(Stats().Crystals(), 7000);
}

}  // namespace
