/*
 * Breaks into merges, enchantments and the portal's bonus by quitting, steering on or opening
 * another panel. It then checks that what was paid for is kept, that nothing else is charged and
 * that the player can steer again. The helpers enter a building and press a chain of buttons, and
 * each test breaks off at a chosen point of that chain. Restarts go through the save, so the state
 * seen after one is what had been written by then.
 */
#include "play/PlayTest.h"
#include "playtest/AutoPlayer.h"
#include "progression/tutorials/EnchantTutorial.h"
#include "progression/tutorials/MergeTutorial.h"
#include "scenes/level/Level.h"

namespace {

using enum BeeRareType;
using testing::ElementsAre;
using Rarities = std::vector<BeeRareType>;

/// The player leaves, or something else comes up, in the middle of a screen's business.
class InterruptionsTest : public PlayTest {
protected:
    void BootWithBees(const Rarities& bees, float crystals, TutorialStatus enchanting = TutorialStatus::Finished) {
        BootWith([&](GameplayStats& stats) {
            for (BeeRareType rarity : bees) stats.BeesData.push_back(MakeBeeData(rarity));
            stats._crystals = crystals;
            stats.EnchantTutorialStatus = enchanting;
        });
    }

    static SceneObject& MergeBuilding() { return *GameMode::I().MergeTutorial->MergeBuilding; }
    static SceneObject& EnchantBuilding() { return *GameMode::I().EnchantTutorial->EnchantBuilding; }

    void Enter(const SceneObject& building) {
        pilot.FlyTo(building, [] { return GameMode::I().MergePanelOpened; });
        ASSERT_TRUE(GameMode::I().MergePanelOpened);
    }

    /// Each as soon as it has come to rest where it can be pressed.
    void TapInTurn(std::initializer_list<std::string_view> buttons) {
        for (std::string_view button : buttons) {
            ASSERT_TRUE(finger.WaitUntil([&] { return Finger::CanTap(button); }, 8)) << button;
            // A button can be tappable while its panel is still moving, so a little more time
            // passes before the tap.
            finger.Wait(0.6f);
            finger.Tap(button);
        }
    }

    // Waits once more after the flight, since the pilot may stop just before the portal takes the
    // player in.
    void FlyIntoPortal() {
        finger.Wait(1.5f);
        pilot.FlyTo(CellAt(3, 6), [] { return GameMode::I().PortalEntered(); });
        ASSERT_TRUE(finger.WaitUntil([] { return GameMode::I().PortalEntered(); }, 1));
    }
};

TEST_F(InterruptionsTest, QuittingInMidShowKeepsWhatWasPaidForAndInMidAdvertisementCostsNothing) {
    BootWithBees({Rare, Rare, Rare}, 24000);
    // The advertisement has to come first: quitting during it must leave all three bees for the
    // second round, which the check at the top confirms. The crystals are spent in that second
    // round.
    for (std::string_view way : {"MergeForAd", "MergeForCrystals"}) {
        EXPECT_THAT(Roster(), ElementsAre(Rare, Rare, Rare));
        Enter(MergeBuilding());
        TapInTurn({"MergeBee0", "MergeBee1", "MergeBee2", way});
        finger.Wait(0.5f);
        QuitAndBoot();
    }
    EXPECT_THAT(Roster(), ElementsAre(Epic));
    // The merge cost 24000 - 18000 = 6000, so the interrupted advertisement took nothing. What
    // remains is exactly the price of the enchantment below.
    EXPECT_EQ(Stats().Crystals(), 18000);

    Enter(EnchantBuilding());
    TapInTurn({"EnchantBee0", "EnchantForCrystals"});
    QuitAndBoot();
    EXPECT_TRUE(Stats().BeesData.front()->HasEnchantment());
    EXPECT_EQ(Stats().Crystals(), 0);
}

TEST_F(InterruptionsTest, QuittingAfterTheBonusMergeKeepsItsBeeAndThePortal) {
    BootWithBees({Rare, Rare, Rare}, 7000);
    ClearWayTo(2);
    MakeCell(3, 6, CellState::EndEggOpened);
    FlyIntoPortal();
    TapInTurn({"BonusForCrystals"});
    QuitAndBoot();
    // The bonus bee is saved next to the three Rare ones, which are still there because the world
    // has not been left yet.
    EXPECT_THAT(Roster(), ElementsAre(Epic, Rare, Rare, Rare));

    FlyIntoPortal();
    TapInTurn({"BonusDecline", "BonusLeave", "NextWorld", "RateUsDecline"});
    ASSERT_TRUE(finger.WaitUntil([] { return Stats().World() == 2; }, 5));
    WaitForLevel();
    // The Rare bees stay behind in the old world and the Epic one comes along. The bonus was
    // charged once: 7000 - 6000 = 1000.
    EXPECT_THAT(Roster(), ElementsAre(Epic));
    EXPECT_EQ(Stats().Crystals(), 1000);
}

TEST_F(InterruptionsTest, NoScreenOpensUnderTheWindowsOfAMerge) {
    BootWithBees({Rare, Rare, Rare}, 24000, TutorialStatus::Activated);
    finger.Wait(8);
    Enter(MergeBuilding());
    TapInTurn({"MergeBee0", "MergeBee1", "MergeBee2", "MergeForCrystals"});
    finger.Tap("MergeClose");
    // A finger that is down before the window comes goes on steering under it.
    finger.Wait(0.5f);
    // The finger goes down after the merge screen is closed and before the result window comes, so
    // the window can't take the touch.
    finger.Press({270, 480});
    for (Vec2 tilt : {Vec2(0, -90), Vec2(90, 0)}) {
        finger.Drag(Vec2(270, 480) + tilt);
        finger.Wait(0.5f);
    }
    const auto toDoor = [] { return Places::kEnchantBuilding - Pilot::BeePosition(); };
    for (int frame = 0; frame < 240; ++frame) {
        // Tilts the stick 90 pixels towards the building, worked out anew each time as the bee
        // moves. A building 3 to the right and 4 along z gives (54, 72), a drag to (324, 552).
        finger.Drag(Vec2(270, 480) + 90.0f * Normalized(Vec2(toDoor().x, toDoor().z)));
    }
    finger.Release();
    // Unless the bee is really at the door, the next check would prove nothing.
    ASSERT_LT(glm::length(toDoor()), 2);
    EXPECT_FALSE(GameMode::I().MergePanelOpened);

    // The upgrade replaces the only bee that the tutorial could have pointed at.
    TapInTurn({"MergeResultOk", "UpgradeForCrystals"});
    // The upgraded bee is the only one left, so the tutorial has to find it by itself and still
    // come to its end.
    AutoPlayer(finger).Play(30, [] { return Stats().BeesData.front()->HasEnchantment() && Pilot::CanSteer(); });
    EXPECT_EQ(Stats().EnchantTutorialStatus, TutorialStatus::Finished);
    EXPECT_TRUE(Pilot::CanSteer());
}

TEST_F(InterruptionsTest, PanelsThatOpenOverEachOtherCanAllBeAnswered) {
    for (const auto& [opener, closer] : {std::pair("Shop", "ShopClose"), std::pair("Settings", "SettingsClose"),
                                         std::pair("ChestOffer", "ChestDecline")}) {
        SCOPED_TRACE(opener);
        // The enchant tour is under way throughout.
        BootWithBees({Epic}, 0, TutorialStatus::Activated);
        MakeCell(2, 6, CellState::OfferChest);
        Enter(MergeBuilding());
        finger.Tap(opener);

        // Two panels are open in an order that depends on the opener. Each turn closes whichever
        // can be tapped, so two turns have to clear both.
        for (int turn = 0; turn < 2; ++turn) {
            finger.Wait(1);
            finger.Tap(Finger::CanTap(closer) ? closer : "MergeClose");
        }
        finger.Wait(8);
        EXPECT_TRUE(Pilot::CanSteer());
        EXPECT_FALSE(GameMode::I().EnchantTutorial->CameraPivot->Active());
    }
}

}  // namespace
