/*
 * Checks the passage from one world to the next, both what it carries over and what a save in the
 * middle of it contains, and besides that the short form of amounts, the camera choice and the J
 * key. EndTheWorld leads up to the passage without making it; a test then calls LoadNextLevel once
 * more to start it.
 */
#include "platform/render/Camera.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Input.h"
#include "play/PlayTest.h"
#include "world/bees/AgentMover.h"
#include "world/bees/BeeBase.h"
#include "world/state/SingletoneSave.h"

using enum BeeRareType;

namespace {

class GameModeTest : public PlayTest {
protected:
    void EndTheWorld() {
        Preferences::SetInt("RateUs", 1);
        GameMode::I().GameEnd();
        // This request follows GameEnd at once and must be refused, which the unchanged world
        // number shows 3.6 seconds later. A failed ASSERT leaves only this helper, not the test
        // that called it.
        GameMode::I().LoadNextLevel();
        Pass(3.6f);
        ASSERT_EQ(Stats().World(), 1) << "the next world was asked for too early";
    }
};

TEST_F(GameModeTest, ShortensLargeAmounts) {
    // Amounts below 1000 are rounded down, so -0.5 gives -1, and a negative zero loses its sign.
    // Larger ones keep up to two decimals, with ties going to the even digit: 1.125 becomes 1.12
    // and 1.375 becomes 1.38. The unit is chosen before rounding, hence 1000 K.
    const std::pair<float, std::string_view> cases[] = {
        {999.9f, "999"},    {1000, "1 K"},      {1234, "1.23 K"}, {1125, "1.12 K"}, {1375, "1.38 K"},
        {999999, "1000 K"}, {2500000, "2.5 M"}, {3e9f, "3 B"},    {-0.5f, "-1"},    {-0.0f, "0"}};
    for (auto [amount, text] : cases) EXPECT_EQ(GameMode::ConventToProperString(amount), text);

    engine->GetOutside().decimalSeparator = ",";
    EXPECT_EQ(GameMode::ConventToProperString(1500), "1,5 K");
}

TEST_F(GameModeTest, TheNextWorldKeepsOnlyTheBestNineBeesAndComesOnce) {
    BootWith([](GameplayStats& stats) {
        stats.BeesData = {MakeBeeData(Divine)};
        for (int i = 0; i < 9; ++i) stats.BeesData.push_back(MakeBeeData(Legendary));
        stats.BeesData.push_back(MakeBeeData(Common));
        stats._honey = 77;
        stats.SumCostCounter = stats.OpenedCellCount = 5;
        stats.EggForSavingSpawned = 2;
    });
    // Static values outlive the objects of a world, so the change has to reset both of them
    // itself.
    Cell::SpawnGolden = true;
    BeeBase::ConventHoneyMultiplayer = 3;
    EndTheWorld();
    // The requests go on while the change is under way and must not start another. The grid is
    // generated twice in all, for the boot and for world 2.
    for (int i = 0; i < 25; ++i) {
        GameMode::I().LoadNextLevel();
        Step();
    }
    Pass(2);

    EXPECT_EQ(Stats().World(), 2);
    EXPECT_EQ(Stats().BeesData.size(), 9u);
    EXPECT_EQ(Stats().Honey(), 77);
    EXPECT_EQ(Stats().SumCostCounter + Stats().OpenedCellCount + static_cast<float>(Stats().EggForSavingSpawned), 0);
    EXPECT_FALSE(Cell::SpawnGolden);
    EXPECT_EQ(BeeBase::ConventHoneyMultiplayer, 1);
    EXPECT_EQ(TimesLogged("Generated grid"), 2);
}

TEST_F(GameModeTest, APauseAtAnyFrameOfTheChangeNeverStoresTheOldFieldUnderTheNewNumber) {
    BootWith([](GameplayStats& stats) { stats.BeesData = {MakeBeeData(Epic), MakeBeeData(Common)}; });
    ClearWayTo(4);
    EndTheWorld();
    GameMode::I().LoadNextLevel();
    for (int frame = 0; frame < 40; ++frame) {
        engine->SetPaused(frame % 2 == 0);
        const GameplayStats saved = Saved();
        // Row 4 starts at position 4, so index 2 is position 6, which ClearWayTo opened. It tells
        // which field was saved, and the world number and the bee count must belong to that same
        // field.
        const bool oldField = saved.CurrentCellsInfoList[4][2].CurrentCellState == CellState::Opened;
        EXPECT_EQ(saved.World(), oldField ? 1 : 2);
        EXPECT_EQ(saved.BeesData.size(), oldField ? 2u : 1u);
        Step();
    }
    EXPECT_EQ(Stats().World(), 2);

    // Quitting after a save without the field must not write the field back, so the stored list
    // stays empty.
    SingletoneSave::I().Save(/*saveField=*/false);
    engine->Quit();
    EXPECT_THAT(Saved().CurrentCellsInfoList, testing::IsEmpty());
}

TEST_F(GameModeTest, TheCameraChoiceIsKeptAndTheBeeCanBeFlownWithEither) {
    BootWith();
    const Camera* topDown = Camera::Main();
    GameMode::I().ThirdPerson();
    EXPECT_NE(Camera::Main(), topDown);

    // The second boot has to take the view from what was stored, and the flight to the flower and
    // back to the base is then made in third person.
    Boot();
    EXPECT_TRUE(GameMode::I().PlayerMover->IsThirdPersonCamera());
    EXPECT_EQ(pilot.FlyTo(CellAt(1, 5)), Pilot::Outcome::Arrived);
    finger.Wait(1);
    EXPECT_EQ(pilot.FlyTo(GameMode::I().BeeBeeBase->GetObject()), Pilot::Outcome::Arrived);
    EXPECT_GT(Stats().Honey(), 0);
}

TEST_F(GameModeTest, TheJKeySpeedsTheWorldUpWhileItIsHeld) {
    BootWith();
    Engine::Get<Input>().SetJKey(true);
    // One step lets the key take effect before the timer is read, so the second that follows is
    // wholly sped up and adds 6.
    Step();
    const float before = GameMode::I().GlobalTimer;
    Pass(1);
    EXPECT_NEAR(GameMode::I().GlobalTimer - before, 6, 0.01f);
    Engine::Get<Input>().SetJKey(false);
    Step();
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
