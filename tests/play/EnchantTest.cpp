/*
 * Takes the enchantment screen through its tutorial, payments, advertisements, undo and early
 * closing, and checks its texts. Most tests boot with a chosen roster, balance and tutorial
 * status, fly to the building, tap buttons by name and compare the live or saved stats afterwards.
 * The screen freezes game time shortly after it opens, so the fly-in helper waits for that before
 * any button is tapped. The network object is shared with the booted game, which lets a test cut
 * the connection in mid-play.
 */
#include "platform/core/Time.h"
#include "platform/sdk/LocalAdMediation.h"
#include "platform/ui/ScreenQuery.h"
#include "play/PlayTest.h"
#include "playtest/AutoPlayer.h"
#include "playtest/QuietNetwork.h"
#include "progression/enchant/EnchantMainPanel.h"
#include "progression/modify/BeeCraftIcon.h"
#include "progression/modify/DeformMerge.h"
#include "progression/modify/SingleToneBeeModify.h"
#include "progression/tutorials/EnchantTutorial.h"
#include "progression/widgets/AppearMenuPart.h"
#include "scenes/level/Level.h"
#include "world/bees/BeeEnchantmentViewer.h"
#include "world/state/SingletoneBalanceSheet.h"

namespace {

using enum BeeRareType;

BeeDataPtr BeeWith(Enchantment first, int firstLevel, Enchantment second = Enchantment::Empty, int secondLevel = 1) {
    return std::make_shared<BeeData>(BeeData{Epic, first, firstLevel, second, secondLevel});
}

class EnchantTest : public PlayTest {
protected:
    // Members are initialised before the constructor body runs, so the network already exists here
    // although it is declared last.
    EnchantTest() { outside.network = network; }

    static EnchantMainPanel& Screen() { return *SceneObject::FindComponent<EnchantMainPanel>(); }
    static EnchantTutorial& Tour() { return *GameMode::I().EnchantTutorial; }
    static bool IsOpen() { return Screen().mainPanelManuPart->Showed; }
    static const BeeData& Bee(int index) { return *Stats().BeesData.at(index); }

    void BootWithBees(std::vector<BeeDataPtr> bees, float crystals,
                      TutorialStatus tutorial = TutorialStatus::Finished) {
        BootWith([&](GameplayStats& stats) {
            stats.BeesData = bees;
            stats._crystals = crystals;
            stats.EnchantTutorialStatus = tutorial;
        });
    }

    // The flight ends as soon as the screen reports itself shown. The second that follows lets it
    // slide in and freeze the game, which the last check confirms.
    void FlyIn() {
        pilot.FlyTo(*Tour().EnchantBuilding, IsOpen);
        finger.Wait(1);
        ASSERT_TRUE(IsOpen());
        ASSERT_EQ(Time::Scale(), 0);
    }

    // The button may appear some time after the payment or the advertisement, hence the wait of up
    // to two seconds before the tap.
    void AcceptResult() {
        ASSERT_TRUE(finger.WaitUntil([] { return Finger::CanTap("EnchantResultOk"); }, 2));
        finger.Wait(0.2f);
        TapAndWait("EnchantResultOk");
    }

    std::shared_ptr<QuietNetwork> network = std::make_shared<QuietNetwork>();
};

TEST_F(EnchantTest, TheFirstEpicBeeIsLedThroughAnEnchantmentThatCostsNothing) {
    BootWithBees({MakeBeeData(Rare)}, 5000, TutorialStatus::NotActivated);
    GameMode::I().AddCraftBot(Epic);
    ASSERT_TRUE(finger.WaitUntil([] { return Tour().ArrowFollowToBuilding->Active(); }, 7));
    FlyIn();
    // The roster holds a Rare and an Epic bee, yet the list offers a single button, since a Rare
    // bee can't be enchanted.
    EXPECT_TRUE(ScreenQuery::ButtonsNamed("EnchantBee1").empty());

    // While the tutorial has a bee to show, the close button must not let the player out.
    TapAndWait("EnchantClose");
    EXPECT_TRUE(IsOpen());
    TapAndWait("EnchantBee0");
    // Choosing the bee adds the price of 18000 to the 5000 at hand. The enchantment takes it back,
    // so that the save shows 5000 again.
    EXPECT_EQ(Stats().Crystals(), 23000);
    EXPECT_TRUE(Screen().EnchantButtonTutorialCursor->Active());
    EXPECT_FALSE(Finger::CanTap("EnchantForAd"));

    TapAndWait("EnchantForCrystals");
    AcceptResult();
    EXPECT_TRUE(Shows(EnchantmentName(Bee(0).Enchantment1, Bee(0).EchantLevel1)));
    EXPECT_EQ(Saved().EnchantTutorialStatus, TutorialStatus::Finished);
    EXPECT_EQ(Saved().Crystals(), 5000);
    EXPECT_TRUE(Saved().BeesData[0]->HasEnchantment());

    TapAndWait("EnchantClose");
    finger.Wait(1);
    EXPECT_TRUE(Pilot::CanSteer());
    EXPECT_FALSE(Tour().ArrowFollowToBuilding->Active());
    EXPECT_FALSE(Tour().arrowOnMergeBuilding->Active());
}

TEST_F(EnchantTest, TheTutorialLeadsToTheLastBeeWhateverItsRarityAndHoweverFarDown) {
    // Only the last bee counts as enchanted below, so the twenty Epic bees make the list long
    // enough to need scrolling.
    for (auto [rarity, count] : {std::pair(Divine, 2), std::pair(Enchanted, 2), std::pair(Epic, 20)}) {
        SCOPED_TRACE(RarityIndex(rarity));
        std::vector<BeeDataPtr> bees;
        for (int i = 0; i < count; ++i) bees.push_back(MakeBeeData(rarity));
        BootWithBees(bees, 0, TutorialStatus::Activated);

        // The balance starts at 0, so this can succeed only if the tutorial pays. It must also
        // leave nothing over.
        AutoPlayer(finger).Play(30, [] { return Stats().BeesData.back()->HasEnchantment() && !IsOpen(); });
        EXPECT_EQ(Stats().EnchantTutorialStatus, TutorialStatus::Finished);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(Stats().Crystals(), 0);
    }
}

TEST_F(EnchantTest, TheTutorialLetsGoOfAPlayerWithNoBeeToEnchant) {
    BootWithBees({MakeBeeData(Rare)}, 0, TutorialStatus::Activated);
    FlyIn();
    TapAndWait("EnchantClose");
    EXPECT_TRUE(Pilot::CanSteer());
    // The tutorial is let go but not used up: it stays activated instead of finished.
    EXPECT_EQ(Stats().EnchantTutorialStatus, TutorialStatus::Activated);
}

TEST_F(EnchantTest, ABuildingThatAppearsOnTheBeeNeitherTrapsItNorStaysHalfGrown) {
    BootWithBees({}, 0, TutorialStatus::NotActivated);
    // The player has to stand there before the new bee makes the building appear, so that it grows
    // around the player.
    PutPlayerAt(Places::kEnchantBuilding);
    GameMode::I().AddCraftBot(Epic);
    ASSERT_TRUE(finger.WaitUntil(IsOpen, 4));
    AutoPlayer(finger).Play(10, [] { return !IsOpen(); });
    finger.Wait(1);

    // Opening the screen must not cut the growth short and leave the building at a smaller scale.
    EXPECT_EQ(Tour().EnchantBuilding->GetTransform().LocalScale(), Vec3(1));
    EXPECT_FALSE(Tour().CameraPivot->Active());
    EXPECT_EQ(pilot.FlyTo(CellAt(0, 6)), Pilot::Outcome::Arrived);
}

TEST_F(EnchantTest, CrystalsBuyOneEnchantmentHoweverFastTheTaps) {
    // Twice the Epic price of 18000, so that a double tap could really pay twice, and far below
    // the 606 K for the Enchanted bee.
    BootWithBees({MakeBeeData(Enchanted), MakeBeeData(Epic)}, 36000);
    FlyIn();
    TapAndWait("EnchantBee0");
    EXPECT_TRUE(Shows("606 K"));
    EXPECT_FALSE(Finger::CanTap("EnchantForCrystals"));

    TapAndWait("EnchantBee1");
    finger.Tap("EnchantForCrystals");
    // No wait comes between the two taps. One payment leaves 36000 - 18000 = 18000, two would
    // leave 0.
    finger.Tap("EnchantForCrystals");
    AcceptResult();
    EXPECT_EQ(Stats().Crystals(), 18000);
    EXPECT_TRUE(Bee(1).HasEnchantment());
    EXPECT_FALSE(Finger::CanTap("EnchantUndo")) << "A plain bee leaves nothing to go back to";

    // The bee is selected again, and exactly the price is enough.
    TapAndWait("EnchantForCrystals");
    EXPECT_EQ(Stats().Crystals(), 0);
    // The purchases were for the selected bee, so its neighbour in the list must be untouched.
    EXPECT_FALSE(Bee(0).HasEnchantment());
}

TEST_F(EnchantTest, AnAdvertisementEnchantsAndAnotherUndoesIt) {
    BootWithBees({BeeWith(Enchantment::Team_Agility, 3, Enchantment::Capacity, 2)}, 100);
    // The checks below compare pointers, not contents. An enchantment puts a new object into the
    // roster, and an undo has to bring back this very one.
    const BeeDataPtr before = Stats().BeesData[0];
    FlyIn();
    TapAndWait("EnchantBee0");
    finger.Tap("EnchantForAd");
    CloseAdEarly();
    // An advertisement that is closed early earns nothing.
    EXPECT_EQ(Stats().BeesData[0], before);

    finger.Wait(3);
    finger.Tap("EnchantForAd");
    WatchAd();
    AcceptResult();
    EXPECT_NE(Stats().BeesData[0], before);
    EXPECT_GT(TimesReported("enchant_for_ad"), 0);

    finger.Wait(3);
    finger.Tap("EnchantUndo");
    WatchAd();
    AcceptResult();
    EXPECT_EQ(Stats().BeesData[0], before);
    EXPECT_GT(TimesReported("merge_three_bee"), 0);
    EXPECT_TRUE(Shows("Swarm agility LVL-3"));
    EXPECT_TRUE(Screen().deformMerge->GetObject().GetInChildren<BeeEnchantmentViewer>()->cyanAura->ActiveInHierarchy());
    EXPECT_EQ(Stats().Crystals(), 100);

    EXPECT_FALSE(Finger::CanTap("EnchantUndo"));
    finger.Wait(3);
    // The button can't be tapped any more, so the method is called directly. With nothing left to
    // undo it must neither start an advertisement nor complain that none is ready.
    Screen().DeEnchant();
    finger.Wait(1);
    EXPECT_FALSE(engine->Overlay());
    EXPECT_FALSE(Shows("not ready"));
}

TEST_F(EnchantTest, WithoutAnAdvertisementOrANetworkNothingIsFree) {
    BootWithBees({BeeWith(Enchantment::Agility, 1)}, 18000);
    FlyIn();
    TapAndWait("EnchantBee0");
    finger.Tap("EnchantForAd");
    // Set while the first advertisement is already up, so that one still counts and the undo is
    // left without one.
    Engine::Get<LocalAdMediation>().FailNextLoads(AdFormat::Rewarded, 1);
    WatchAd();
    AcceptResult();
    const BeeDataPtr bee = Stats().BeesData[0];
    TapAndWait("EnchantUndo");
    EXPECT_TRUE(Shows("not ready"));
    EXPECT_EQ(Stats().BeesData[0], bee);

    network->reachable = false;
    // The first tap on the selected bee drops the selection, which brings the hint back. The
    // second selects it again, so the buttons are judged anew without a network.
    TapAndWait("EnchantBee0");
    EXPECT_TRUE(Shows("Pick an Epic bee"));
    TapAndWait("EnchantBee0");
    EXPECT_FALSE(Finger::CanTap("EnchantForAd"));
    EXPECT_FALSE(Finger::CanTap("EnchantUndo"));
    EXPECT_TRUE(Finger::CanTap("EnchantForCrystals"));
}

TEST_F(EnchantTest, AScreenClosedAtOnceOrInMidSpellLeavesTheGameRunning) {
    BootWithBees({MakeBeeData(Epic)}, 18000);
    pilot.FlyTo(*Tour().EnchantBuilding, IsOpen);
    // The screen has all but slid in, and has not frozen the game yet.
    finger.Wait(0.45f);
    ASSERT_EQ(Time::Scale(), 1);
    finger.Tap("EnchantClose");
    finger.Wait(1);
    EXPECT_TRUE(Pilot::CanSteer());

    // The player has to leave the building first, so that flying in opens the screen again.
    pilot.FlyTo(CellAt(0, 6));
    FlyIn();
    TapAndWait("EnchantBee0");
    finger.Tap("EnchantForCrystals");
    // This tap falls between the payment and the result. The enchantment must still arrive, and
    // the player must be able to steer afterwards without a second tap on close.
    finger.Tap("EnchantClose");
    AcceptResult();
    EXPECT_TRUE(Bee(0).HasEnchantment());
    EXPECT_TRUE(Pilot::CanSteer());
}

TEST_F(EnchantTest, TextsNameTheLevelAndWhatItIsWorth) {
    BootWith();
    // Fixed values make the expected texts independent of the game's own balance. Level 3 reads
    // the third entry, so Loot_Bonus gives 15.
    SingleToneBeeModify::I().enchantLevelsSo.EnchantPairs = {{Enchantment::Loot_Bonus, {5, 10, 15, 20, 25}},
                                                             {Enchantment::Glittering, {4, 6, 8, 10, 12}}};
    // Glittering at level 2 has the value 6, which is the number of a cell: the honey per minute
    // is that cell's health, rounded.
    const float honey = std::nearbyint(SingletoneBalanceSheet::I().GetHealthForCell(6));
    const std::array<std::string, 3> texts[] = {
        {"Loot bonus LVL-3", "Gets 15% more pollen from flowers", "LOOT BONUS LVL-3"},
        {"Glittering LVL-2", "Makes " + std::to_string(static_cast<int>(honey)) + " honey every minute",
         "GLITTERING LVL-2"},
        {"Super fast", "Flies and gathers 30% faster", "SUPER FAST\nTEAM AGILITY LVL-5"},
    };
    // The order matches the texts above, entry by entry. The last bee has two enchantments, so its
    // summary takes two lines, while its first name carries no level.
    const BeeDataPtr bees[] = {BeeWith(Enchantment::Loot_Bonus, 3), BeeWith(Enchantment::Glittering, 2),
                               BeeWith(Enchantment::Super_Fast, 6, Enchantment::Team_Agility, 5)};
    for (int i = 0; i < std::ssize(bees); ++i) {
        const BeeData& bee = *bees[i];
        EXPECT_THAT(texts[i], testing::ElementsAre(
                                  EnchantmentName(bee.Enchantment1, bee.EchantLevel1),
                                  EnchantMainPanel::GetEnchantmentDescription(bee.Enchantment1, bee.EchantLevel1),
                                  EnchantmentSummary(bee)));
    }
}

}  // namespace
