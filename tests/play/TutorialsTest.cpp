/*
 * Tests the first steps of a new player, led by an arrow on the ground, and the camera tours that
 * present the merge and enchant buildings. Some tests fly the player through the steps, others
 * raise the game's events directly to try orders that play would seldom give. The tours borrow the
 * camera, so the tests also check that the player's own view comes back. Progress is read from the
 * save or after a restart, to see that it lasts.
 */
#include "platform/render/Camera.h"
#include "play/PlayTest.h"
#include "progression/tutorials/EnchantTutorial.h"
#include "progression/tutorials/MergeTutorial.h"
#include "progression/tutorials/RotateArrowTutorial.h"
#include "progression/tutorials/Tutorial.h"
#include "world/bees/AgentMover.h"
#include "world/bees/BeeBase.h"
#include "world/bees/BeeStats.h"
#include "world/state/SingletoneSave.h"

namespace {

using enum Tutorial::TutorState;

class TutorialsTest : public PlayTest {
protected:
    // The longest that the test waits for the third-person view to return after the second
    // building has been seen.
    static constexpr float kTourSeconds = 7.4f;

    static Tutorial& FirstPlay() { return *GameMode::I().tutorial; }
    static MergeTutorial& MergeTour() { return *GameMode::I().MergeTutorial; }
    static EnchantTutorial& EnchantTour() { return *GameMode::I().EnchantTutorial; }
    static bool IsThirdPerson() { return GameMode::I().PlayerMover->IsThirdPersonCamera(); }

    /// Stands, and in the middle of the picture.
    static bool InView(const SceneObject& building) {
        // The middle of the viewport is (0.5, 0.5), so a building at (0.52, 0.52), about 0.028
        // away, counts as in view. A scale of exactly 1 means that it has finished growing.
        const Vec2 point = Camera::Main()->WorldToViewportPoint(building.GetTransform().Position());
        return building.Active() && building.GetTransform().LocalScale() == Vec3(1) &&
               glm::distance(point, Vec2(0.5f)) < 0.05f;
    }

    static const Cell& CellPointedAt() {
        const Vec3 target = FirstPlay().Arrow->target->Position();
        const auto& rows = Field::Instance->CellsRow;
        // A copy, so that adding the second row does not change the field itself. The cell nearest
        // to the arrow's target is taken from these two rows only.
        std::vector<Ref<Cell>> cells = rows[1];
        cells.insert(cells.end(), rows[2].begin(), rows[2].end());
        return *std::ranges::min(
            cells, {}, [&](const Ref<Cell>& cell) { return glm::distance(cell->GetTransform().Position(), target); });
    }

    bool Reaches(Tutorial::TutorState step) {
        return finger.WaitUntil([step] { return FirstPlay().CurrentTutorState() == step; }, 8);
    }

    void BootBeforeTours() {
        BootWith([](GameplayStats& stats) {
            stats.MergeTutorialStatus = stats.EnchantTutorialStatus = TutorialStatus::NotActivated;
            stats.BeesData = {MakeBeeData(BeeRareType::Common), MakeBeeData(BeeRareType::Common)};
        });
    }
};

TEST_F(TutorialsTest, TheGroundArrowLeadsANewPlayerToTheirFirstCell) {
    Boot();
    EXPECT_FALSE(MergeTour().MergeBuilding->Active());
    EXPECT_FALSE(EnchantTour().EnchantBuilding->Active());

    for (Tutorial::TutorState next : {pickFlower2, goToBase}) {
        EXPECT_EQ(CellPointedAt().CurrentCellState(), CellState::Flower);
        // The flight ends as soon as the tutorial moves on. The cell is looked up anew in each
        // round, because the arrow then points elsewhere.
        pilot.FlyTo(CellPointedAt(), [next] { return FirstPlay().CurrentTutorState() == next; });
        ASSERT_TRUE(Reaches(next));
    }
    pilot.FlyTo(GameMode::I().BeeBeeBase->GetObject());
    ASSERT_TRUE(Reaches(buyCell));

    // What the two flowers gave has to be enough.
    EXPECT_EQ(CellPointedAt().CurrentCellState(), CellState::Closed);
    EXPECT_GE(Stats().Honey(), CellPointedAt().Health());
    pilot.FlyTo(CellPointedAt());
    ASSERT_TRUE(Reaches(end));
    finger.Wait(0.6f);
    EXPECT_TRUE(Shows("Good job!"));
    EXPECT_FALSE(FirstPlay().Arrow->GetObject().Active());

    // The finished tutorial must be in the save, or the arrow would be back after the restart.
    QuitAndBoot();
    EXPECT_FALSE(FirstPlay().Arrow->GetObject().Active());
}

TEST_F(TutorialsTest, TheStepsFollowThePlayerBackButNeverPastTheEnd) {
    Boot();
    // From buyCell, picking a flower leads back to goToBase, while a base visit is what led on to
    // buyCell. Once a cell has been opened the step is end, and another flower no longer changes
    // it.
    const std::pair<Event<>*, Tutorial::TutorState> steps[] = {
        {&Cell::OnFlowerPicked, pickFlower2}, {&BeeStats::OnPlayerAndBaseCollide, buyCell},
        {&Cell::OnFlowerPicked, goToBase},    {&Cell::OnCellOpened, end},
        {&Cell::OnFlowerPicked, end},
    };
    for (auto [event, step] : steps) {
        event->Raise();
        EXPECT_EQ(FirstPlay().CurrentTutorState(), step);
    }
}

TEST_F(TutorialsTest, TwoToursAtOnceShowBothBuildingsAndGiveTheCameraModeBack) {
    BootBeforeTours();
    // Chosen before the tours start, so there is a view to give back when they are over.
    GameMode::I().ThirdPerson();
    GameMode::I().AddCraftBot(BeeRareType::Common);
    GameMode::I().AddCraftBot(BeeRareType::Epic);
    EXPECT_FALSE(IsThirdPerson());
    // Both tours are in the save as soon as they are triggered, before either has been shown to
    // its end.
    EXPECT_EQ(Saved().MergeTutorialStatus, TutorialStatus::Activated);
    EXPECT_EQ(Saved().EnchantTutorialStatus, TutorialStatus::Activated);

    EXPECT_TRUE(finger.WaitUntil([] { return InView(*MergeTour().MergeBuilding); }, 4));
    // Also stops if the third-person view comes back early. The check below tells the two apart:
    // still without that view, the wait can have succeeded only by seeing the second building.
    EXPECT_TRUE(finger.WaitUntil([] { return IsThirdPerson() || InView(*EnchantTour().EnchantBuilding); }, 9));
    EXPECT_FALSE(IsThirdPerson());

    EXPECT_TRUE(finger.WaitUntil(IsThirdPerson, kTourSeconds));
    EXPECT_TRUE(Camera::Main()->GetObject().IsWithin(GameMode::I().PlayerMover->thirdPersonCamera->GetObject()));
    EXPECT_TRUE(MergeTour().ArrowFollowToBuilding->Active());
    EXPECT_TRUE(EnchantTour().ArrowFollowToBuilding->Active());
}

TEST_F(TutorialsTest, ATourThatMeetsTheEndOfTheWorldPlaysInTheNext) {
    BootBeforeTours();
    GameMode::I().ThirdPerson();
    GameMode::I().AddCraftBot(BeeRareType::Epic);
    finger.Wait(1);

    // Ends the world one second into the tour. The tour's camera must be switched off, and the
    // saved option must still be the player's choice, not the view that the tour had set.
    GameMode::I().GameEnd();
    EXPECT_FALSE(EnchantTour().CameraPivot->Active());
    EXPECT_TRUE(SingletoneSave::I().CurrentOption().View360);

    QuitAndBoot();
    EXPECT_TRUE(finger.WaitUntil([] { return InView(*EnchantTour().EnchantBuilding); }, 4));
}

}  // namespace
