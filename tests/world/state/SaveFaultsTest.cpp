/*
 * Breaks the disk at one step of a save or a start, then starts again and checks what survived.
 * Both tests repeat the same scenario with the fault one step later each time, until a run ends
 * before the fault is reached; by then every step has been struck once. Each pass puts the old
 * save back first, so the passes do not build on each other.
 */
#include "support/FaultyDisk.h"
#include "world/state/SaveTest.h"

namespace {

using Fault = FaultyDisk::Fault;

class SaveFaultsTest : public SaveTest, public testing::WithParamInterface<Fault> {
protected:
    void ExpectMidWorld() {
        EXPECT_EQ(Stats().World(), 7);
        EXPECT_EQ(Stats().BeesData.size(), 2u);
        EXPECT_EQ(CellAt(4, 5).CurrentCellState(), CellState::Egg);
    }
};

TEST_P(SaveFaultsTest, AfterAFaultAtAnyStepOfASaveTheNextStartIsWhollyOldOrWhollyNew) {
    BootMidWorld();
    const std::string oldSave = *Text();
    int steps = 0;
    // If a save takes four steps, the faults at 0 to 3 strike, the fifth pass runs through
    // unharmed and ends the loop, and steps stays at 4.
    for (bool struck = true; struck; steps += struck) {
        SCOPED_TRACE(testing::Message() << "fault at step " << steps);
        PutSave(oldSave);
        Boot();
        Stats().SetCrystals(kCrystals + 1);
        MakeCell(5, 6, CellState::Prop);
        // The faulty disk comes in after the changes, so its steps are counted from ThirdPerson(),
        // which turns View360 on and saves.
        const auto faulty = std::make_shared<FaultyDisk>(GetParam(), steps);
        engine->GetOutside().files = faulty;
        GameMode::I().ThirdPerson();
        struck = faulty->Struck();
        EXPECT_EQ(TakeErrors().empty(), !struck);

        Boot();
        ExpectMidWorld();
        // The crystals tell which save was read, and the cell and the option must agree with them;
        // a mixture of old and new fails. A struck save may still turn out new, but one that was
        // not struck must be.
        const bool isNew = Stats().Crystals() != kCrystals;
        EXPECT_TRUE(isNew || struck);
        EXPECT_EQ(CellAt(5, 6).CurrentCellState(), isNew ? CellState::Prop : CellState::Closed);
        EXPECT_EQ(SingletoneSave::I().CurrentOption().View360, isNew);
        EXPECT_FALSE(Text(".damaged"));
    }
    EXPECT_GT(steps, 0);
    RecordProperty("steps", steps);
}

// The start repairs this save, so the faults strike its reading, its setting aside and its writing.
TEST_P(SaveFaultsTest, AFaultAtAnyStepOfAStartLosesNothing) {
    BootMidWorld();
    const std::string oldSave = Replaced(*Text(), "\"WorkerSpeed\" : 1", "\"WorkerSpeed\" : -1");
    int steps = 0;
    for (bool struck = true; struck; steps += struck) {
        SCOPED_TRACE(testing::Message() << "fault at step " << steps);
        PutSave(oldSave);
        const auto faulty = std::make_shared<FaultyDisk>(GetParam(), steps);
        outside.files = faulty;
        Boot();
        struck = faulty->Struck();
        if (struck) engine->Quit();
        TakeErrors();

        outside.files = nullptr;
        Boot();
        ExpectMidWorld();
        EXPECT_EQ(Stats().Crystals(), kCrystals);
        // Whichever step failed, the next start must still set the unrepaired text aside
        // unchanged.
        EXPECT_EQ(Text(".damaged"), oldSave);
    }
    RecordProperty("steps", steps);
}

// Runs both tests once per kind of fault and names the runs after it, where the default would be a
// number.
INSTANTIATE_TEST_SUITE_P(, SaveFaultsTest, testing::Values(Fault::Error, Fault::Crash),
                         [](const auto& info) { return info.param == Fault::Error ? "Error" : "Crash"; });

}  // namespace
