/*
 * Drives the task master with a made-up game in which one event moves every tracked task forward.
 * Start() restarts the engine and begins play again with the same config and the same game, so
 * progress found after it has come through the save. The tests follow how targets and rewards are
 * worked out, when a reward may be claimed, when a set of tasks is renewed and how the reward road
 * begins again. The fixture owns the clock, so a new day is just another value of utcNow.
 */
#include <set>

#include "framework/core/Persistence.h"
#include "meta/tasks/ATaskMaster.h"
#include "support/EngineTest.h"

namespace Tolvex {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using EState = FTask::EState;
using EDifficulty = FTask::EDifficulty;

/// A game in which every task counts picked flowers.
struct FlowerGame final : TaskImplementationFactory {
    struct Tracker final : ATaskImplementation {
        Tracker(TaskPtr task, FlowerGame& game) : ATaskImplementation(std::move(task)), game(game) {}

        void ToggleSubscrptionToEvents(bool subscribe) override {
            // A net count: subscriptions less unsubscriptions. A tracker that is dropped without
            // unsubscribing, or subscribed twice, shows up as a wrong total.
            game.listening += subscribe ? 1 : -1;
            if (!subscribe) return game.Picked.Unsubscribe(*this);
            game.Picked.Subscribe(*this, [this](int count) { UpdateProgress(count); });
        }

        FlowerGame& game;
    };

    std::unique_ptr<ATaskImplementation> GetImplementation(TaskPtr task) override {
        return std::make_unique<Tracker>(std::move(task), *this);
    }

    Event<int> Picked;
    int listening = 0;
};

class TasksTest : public EngineTest {
protected:
    /// As the next start of the app would.
    ATaskMaster& Start() {
        Step();
        Restart();
        // Has to come before BeginPlay, which fills the task places from this config.
        ATaskMaster::I().AllTasks = config;
        ATaskMaster::I().BeginPlay(game);
        return ATaskMaster::I();
    }

    static TaskList& Tasks() { return ATaskMaster::I().SaveData->Data; }
    static AProgress& Road() { return *ATaskMaster::I().SaveData->RewardRoad; }

    // The first multiplier scales the target and the second the reward: EASY turns Intro's 2 and 5
    // into 3 and 10. HARD has no row of its own. "Unknown" names no task, so Daily takes that
    // place in the first set.
    TaskConfigSO config = FromJsonText<TaskConfigSO>(R"({
        "AllTasks": [
            {"UID": "Intro", "ImplUID": "Pick", "Progress": {"Amount": 2}, "Reward": {"UID": "Gold", "Amount": 5}},
            null,
            {"UID": "Daily", "State": "NEW", "Progress": {"Amount": 10, "MaxAmount": 13}, "Reward": {"Amount": 6}}],
        "DifficultyMultipliers": [[1.5, 2], [3, 4]],
        "TasksDifficultiesBlueprint": ["EASY", "MEDIUM", "HARD"],
        "FirstTasksPack": ["Intro", "Unknown"],
        "RewardRoadConfig": {"Key": "Road", "Levels": [{"Required": 0}, {"Required": 10}, {"Required": 99}]}})");
    // Held by the fixture, so it outlives every restart and its listening count runs on across
    // them.
    std::shared_ptr<FlowerGame> game = std::make_shared<FlowerGame>();
};

TEST_F(TasksTest, TargetsAreRolledScaledAndRoundedHalfToEven) {
    std::set<int> targets;
    for (int i = 0; i < 100; ++i)
        targets.insert(config.GenerateByDifficulty(EDifficulty::EASY, 0)->Progress->MaxAmount);
    // Daily rolls 10, 11 or 12, as MaxAmount itself is left out. Times 1.5 that gives 15, 16.5 and
    // 18, and 16.5 goes to the even 16. Intro is never drawn here, since it would add a 3.
    EXPECT_THAT(targets, ElementsAre(15, 16, 18));
    const TaskPtr unscaled = config.GenerateByDifficulty(EDifficulty::HARD, 0);
    EXPECT_EQ(unscaled->Progress->MaxAmount, 1);
    EXPECT_EQ(unscaled->Reward.Amount, 1);
}

TEST_F(TasksTest, ATaskIsTrackedCompletedClaimedOnceAndSaved) {
    ATaskMaster& master = Start();
    EXPECT_EQ(Tasks().at(1)->UID, "Daily");
    int reports = 0;
    master.EventTaskProgress.Subscribe([&](const FTask& task) { reports += task.Index == 0; });
    game->Picked.Raise(2);
    // Progress is 2 of 3, so the claim is refused; its error is the first of the three checked at
    // the end.
    EXPECT_FALSE(master.ClaimReward(0));
    game->Picked.Raise(1);
    game->Picked.Raise(1);
    EXPECT_EQ(*master.ClaimReward(0), (Item{"", "Gold", 10, 10}));
    // Raised after the claim, so it must neither be reported nor counted: the saved amount stays
    // at 4.
    game->Picked.Raise(1);
    EXPECT_EQ(reports, 3);

    Start();
    const std::string saved = Persistence::GetEncrypted<Json>("TaskMasterSaveKey").Text();
    EXPECT_THAT(saved,
                testing::StartsWith(R"({"Data":[{"Index":0,"UID":"Intro","ImplUID":"Pick","State":4,"Difficulty":0,)"
                                    R"("Progress":{"Type":"","UID":"","Amount":4,"MaxAmount":3},"Reward":{)"));
    EXPECT_THAT(saved, testing::EndsWith(R"(}}],"Created":"2025-06-15T12:00:00Z"})"));
    // Only Daily is still listened for; the claimed Intro is loaded but not tracked again.
    EXPECT_EQ(game->listening, 1);
    EXPECT_EQ(Road().CurrentLevel, 1);
    EXPECT_FALSE(ATaskMaster::I().ClaimReward(0));
    EXPECT_FALSE(ATaskMaster::I().ClaimReward(7));
    EXPECT_THAT(TakeErrors(), ElementsAre("Unable to get reward! Wrong state: NEW",
                                          "Unable to get reward! Wrong state: REWARD_CLAIMED",
                                          "Unable to claim reward on task Index: 7"));
}

TEST_F(TasksTest, ASetLastsUntilItsUtcDayIsOver) {
    outside.utcOffset = [] { return 5h; };
    Start().Save();
    const auto noon = utcNow;
    // The set is made at noon UTC, so its day ends 12 hours later. In the device's zone, five
    // hours ahead, it would end after 7 hours, and the second case would fail. A clock put back by
    // two days renews nothing. A renewed set follows the blueprint and has three tasks, not the
    // two of the first pack.
    const std::pair<std::chrono::seconds, std::size_t> cases[] = {{-48h, 2}, {12h - 1s, 2}, {12h, 3}};
    for (const auto& [later, count] : cases) {
        utcNow = noon + later;
        Start();
        EXPECT_EQ(Tasks().size(), count);
    }
    // The second place is MEDIUM: 6 times 4.
    EXPECT_EQ(Tasks()[1]->Reward.Amount, 24);
}

TEST_F(TasksTest, ATaskMayBeReplacedFromItsOwnReport) {
    ATaskMaster& master = Start();
    const Ref<ATaskImplementation> old = *master.ActiveTasks.at(0);
    master.EventTaskProgress.Subscribe([&](const FTask& task) {
        if (task.UID == "Intro") master.ReplaceTask(task.Index);
    });
    game->Picked.Raise(1);
    // The replaced tracker is still inside its own callback, so it has to live until the next
    // frame, though it has already stopped listening: 2 - 1 + 1 leaves 2.
    EXPECT_TRUE(old);
    EXPECT_EQ(game->listening, 2);
    Step();
    EXPECT_FALSE(old);
    Start();
    EXPECT_EQ(Tasks().at(0)->UID, "Daily");
}

TEST_F(TasksTest, ASetWithAnEmptyPlaceWorksOnAndIsRenewedAtTheNextStart) {
    ATaskMaster& master = Start();
    master.AllTasks = {};
    EXPECT_FALSE(master.ReplaceTask(0));
    EXPECT_THAT(TakeErrors(), ElementsAre("Unable to generate task!"));
    // Enough for any target Daily can get, which is 12 times 3 at most. The event must pass over
    // the empty first place.
    game->Picked.Raise(99);
    EXPECT_TRUE(master.ClaimReward(1));
    Start();
    EXPECT_EQ(Tasks().size(), 3u);
}

TEST_F(TasksTest, TheRoadStartsAgainOnceItsLastLevelIsClaimed) {
    ATaskMaster& master = Start();
    Road().ReportProgress(20);
    EXPECT_FALSE(master.ClaimRewardRoad(1));
    EXPECT_TRUE(master.ClaimRewardRoad(2));
    EXPECT_EQ(Road().CurrentAmount, 0);

    // This time the level is claimed on the road itself and not through the master, so it is the
    // next start that has to begin the road anew.
    Road().ReportProgress(20);
    Road().ClaimReward(2);
    master.Save();
    Start();
    EXPECT_EQ(Road().CurrentAmount, 0);
    EXPECT_EQ(Road().ClaimedReward, -1);
}

}  // namespace
}  // namespace Tolvex
