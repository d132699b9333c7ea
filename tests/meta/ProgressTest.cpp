/*
 * Checks level progress with its claimable rewards, and the typed statistics record, including
 * what both write to Persistence. Levels are indexes into the config, with -1 before the first,
 * and the claim marker is such an index too. The restart tests save, step and restart, then build
 * a new object and load into it.
 */
#include <climits>

#include "framework/core/Persistence.h"
#include "meta/progress/AProgress.h"
#include "meta/stats/Stats.h"
#include "support/EngineTest.h"

namespace Tolvex {
namespace {

using testing::ElementsAre;

class ProgressTest : public EngineTest {
protected:
    static AProgress Fresh() {
        AProgress progress;
        progress.Config = FromJsonText<ProgressConfigSO>(R"({"Key": "Xp", "ProgressItem": {"UID": "Xp"}, "Levels": [
            {"Required": 50, "Reward": {"UID": "a"}}, {"Required": 100},
            {"Required": 300, "Reward": {"UID": "c"}}, {"Required": 400, "Reward": {"UID": "d"}}]})");
        progress.Init(0);
        return progress;
    }

    // Tells no list, "none", from an empty one, "", which stands for passed levels without a
    // reward.
    static std::string Names(const std::optional<ItemList>& rewards) {
        std::string names = rewards ? "" : "none";
        for (const Item& item : rewards.value_or(ItemList())) names += item.UID;
        return names;
    }
};

TEST_F(ProgressTest, LevelsOnlyRiseAndListTheRewardsThatTheyPass) {
    AProgress progress = Fresh();
    std::string listed;
    progress.EventOnProgressChange.Subscribe(
        [&](auto&, int, int, int, const auto& rewards) { listed = Names(rewards); });
    // The totals run 49, 50, 299, 9 and then the top of int. At 9 the result is -2, from level 1
    // down to -1, yet CurrentLevel stays at 1. The last step therefore gains 2 and lists c and d,
    // without paying a again.
    const struct {
        int delta, gained, level, from, to;
        std::string rewards;
    } steps[] = {{49, 0, -1, 0, 0, "none"},
                 {1, 1, 0, 50, 100, "a"},
                 {249, 1, 1, 100, 300, ""},
                 {-290, -2, 1, 100, 300, "none"},
                 {INT_MAX, 2, 3, 400, 999999999, "cd"}};
    for (const auto& step : steps) {
        EXPECT_EQ(progress.ReportProgress(step.delta), step.gained);
        EXPECT_EQ(progress.CurrentLevel, step.level);
        EXPECT_EQ(progress.CurrentInterval, (Item{"", "Xp", step.from, step.to}));
        EXPECT_EQ(listed, step.rewards);
    }
}

TEST_F(ProgressTest, TheClaimMarkerOnlyRisesAndSurvivesARestart) {
    AProgress progress = Fresh();
    progress.ReportProgress(310);
    // 310 reaches level 2, and level 1 has no reward, which leaves a and c.
    EXPECT_EQ(Names(progress.GetUnclaimedRewards()), "ac");
    progress.ClaimReward(1);
    // A lower index leaves the marker at 1, as the saved value below shows.
    progress.ClaimReward(-1);
    progress.Save();
    Step();
    Restart();
    EXPECT_EQ(Persistence::GetEncrypted("Xp_Progress", 0), 310);
    EXPECT_EQ(Persistence::GetEncrypted("Xp_Level", 0), 2);
    EXPECT_EQ(Persistence::GetEncrypted("Xp_RwdIndex", 0), 1);

    progress = Fresh();
    // Fresh() has already set the progress to 0, and Load replaces that with the saved values.
    progress.Load();
    EXPECT_EQ(progress.CurrentInterval, (Item{"", "Xp", 300, 400}));
    EXPECT_EQ(Names(progress.GetUnclaimedRewards()), "c");
    progress.ClaimReward(2);
    EXPECT_EQ(Names(progress.GetUnclaimedRewards()), "none");
}

TEST_F(ProgressTest, MissingKeysAndLevelsWithoutAnIntervalAreReported) {
    // A default AProgress has no key in its config, so there is nothing to save under.
    AProgress().Save();
    AProgress progress = Fresh();
    progress.SetLevel(INT_MAX);
    progress.Save();
    progress.Load();
    // The marker is still -1, so all rewards are listed, and the huge level does not run past the
    // end of the list.
    EXPECT_EQ(Names(progress.GetUnclaimedRewards()), "acd");
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("Empty save keys! Check progress config!", "Something went wrong here!",
                    "Unable to initialize AProgress from save data!  Amount: 0  Level: 2147483647  ClaimedReward: -1"));
}

using StatsTest = EngineTest;

TEST_F(StatsTest, ARecordStartsAtBeginPlayAndKeepsWhatWasSaved) {
    Ref<Stats> stats = SceneObject::Create("Stats").Add<Stats>();
    // Before BeginPlay there is no record to write to, so the setter returns 0 and "early" is
    // missing from the saved text. The empty key is turned down the same way.
    EXPECT_EQ(stats->Set_INT("early", 7), 0);
    stats->BeginPlay("StatsKey");
    EXPECT_EQ(stats->Set_INT("", 7), 0);
    stats->MyStats->DeltaStat("half", 2.5f);
    const DateTime evening(2025, 1, 2, 18, 4, 5);
    // Dates are kept in whole seconds, so the added half second is dropped.
    EXPECT_EQ(stats->Set_DT("seen", evening.AddSeconds(0.5)), evening);
    stats->Save();
    EXPECT_EQ(stats->Set_INT("unsaved", INT_MAX), INT_MAX);
    Step();

    // The dates must read back the same under another device language, so their text form cannot
    // depend on it.
    outside.language = "ru";
    Restart();
    EXPECT_EQ(Persistence::GetEncrypted<Json>("StatsKey").Text(),
              R"({"FloatData":{"SomeNumber":123,"half":2.5},)"
              R"("StringData":{"DateTime_Created":"6/15/2025 12:00:00 PM","seen":"1/2/2025 6:04:05 PM"}})");
    stats = SceneObject::Create("Stats").Add<Stats>();
    stats->BeginPlay("StatsKey");
    // The float 2.5 is read as an int and loses its fraction.
    EXPECT_EQ(stats->Get_INT("half"), 2);
    EXPECT_EQ(stats->Get_DT("seen"), evening);
    EXPECT_TRUE(stats->Get_DT("never").IsZero());
}

}  // namespace
}  // namespace Tolvex
