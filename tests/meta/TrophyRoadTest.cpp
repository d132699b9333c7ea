/*
 * Takes a trophy road through gains, claims, a restart and bad input, with its levels set by a
 * quadratic curve. Under the default curve, level n needs 10 times n squared trophies.
 * CurrentProgress holds the current level's requirement, the trophies and the next level's
 * requirement, in that order.
 */
#include "meta/trophies/TrophyRoad.h"

#include <climits>

#include "framework/core/Persistence.h"
#include "support/EngineTest.h"

namespace Tolvex {
namespace {

using testing::ElementsAre;

class TrophyRoadTest : public EngineTest {
protected:
    // Rewards are looked up by level number, so the null stands for level 0, and level 3 has no
    // entry at all.
    static TrophyRoadConfigPtr Config(QuadraticFunction curve = {10, 0, 0}) {
        auto config =
            FromJsonText<TrophyRoadConfig>(R"({"SaveKey": "Road", "Rewards": [null, {"UID": "a"}, {"UID": "b"}]})");
        config.Requirements = curve;
        return std::make_shared<TrophyRoadConfig>(config);
    }
};

TEST_F(TrophyRoadTest, AJumpLeavesEveryLevelToBeClaimedOnceAlsoAfterARestart) {
    auto road = TrophyRoadStatics::Load(Config());
    std::vector<std::pair<int, int>> events;
    road->EventOnTrophyRoadLevel.Subscribe([&](int level, int gained) { events.emplace_back(level, gained); });
    EXPECT_EQ(road->UpdateProgress(9), 0);
    // Progress adds up: 9 + 116 = 125, which lies between 90 for level 3 and 160 for level 4.
    // Three levels are gained at once but reported in a single event.
    EXPECT_EQ(road->UpdateProgress(116), 3);
    EXPECT_THAT(events, ElementsAre(std::pair(3, 3)));
    // (125 - 90) / (160 - 90).
    EXPECT_EQ(TrophyRoadStatics::NormalizedProgress(road->CurrentProgress), 0.5f);
    // Fewer trophies do not take a level back, so the save below keeps level 3 with a y of 5.
    EXPECT_EQ(road->SetProgress(5), 0);

    std::optional<Item> reward;
    EXPECT_TRUE(road->ClaimReward(1, reward));
    EXPECT_EQ(reward->UID, "a");
    Step();
    Restart();
    EXPECT_EQ(Persistence::GetEncrypted<Json>("Road").Text(),
              R"({"CurrentLevel":3,"CurrentProgress":{"x":90,"y":5,"z":160},"UnclaimedReward":[2,3]})");

    road = TrophyRoadStatics::Load(Config());
    EXPECT_THAT(road->GetUnclaimedRewards(), ElementsAre(Item{"", "b"}, Item()));
    EXPECT_FALSE(road->ClaimReward(1, reward));
    // Level 3 has no reward to hand out, so the claim returns false and empties the optional, yet
    // the level leaves the unclaimed list.
    EXPECT_FALSE(road->ClaimReward(3, reward));
    EXPECT_FALSE(reward);
    EXPECT_THAT(road->UnclaimedReward, ElementsAre(2));
}

TEST_F(TrophyRoadTest, TheLevelComesFromTheCurve) {
    // A flat curve gives a level for each trophy. With 100.4 per level, 100 trophies are not
    // enough, so the requirement must not be cut to a whole number first. In the last case level
    // 47 would need 2.209e9, more than an int holds.
    const std::tuple<QuadraticFunction, int, int> cases[] = {
        {{0, 100, 0}, 250, 2},       {{0, 0, 0}, 7, 7},
        {{0, 100.4f, 0}, 100, 0},    {{-1, 10, 0}, 26, 0},  // It peaks at 25, so there is no root.
        {{1e6f, 0, 0}, INT_MAX, 46},
    };
    for (const auto& [curve, trophies, level] : cases) {
        const auto road = TrophyRoadStatics::New(Config(curve));
        road->UpdateProgress(trophies);
        EXPECT_EQ(road->CurrentLevel, level) << trophies;
        EXPECT_TRUE(TrophyRoadStatics::IsValid(road.get()));
    }
}

TEST_F(TrophyRoadTest, ASenselessSaveGivesANewRoadAndNoConfigurationGivesNone) {
    Persistence::SaveEncrypted("Road", Json::Parse(R"({"CurrentLevel": -4, "CurrentProgress": {"y": 50}})"));
    // The negative level makes the whole save void: its 50 trophies are dropped too, and 10 is
    // what level 1 needs.
    EXPECT_EQ(TrophyRoadStatics::Load(Config())->CurrentProgress, glm::ivec3(0, 0, 10));
    EXPECT_FALSE(TrophyRoadStatics::Load(nullptr));
    EXPECT_FALSE(TrophyRoadStatics::New(nullptr));
    EXPECT_THAT(TakeErrors(), ElementsAre("Something went wrong!", "Unable to init Trophy road! Please fix it!"));
}

}  // namespace
}  // namespace Tolvex
