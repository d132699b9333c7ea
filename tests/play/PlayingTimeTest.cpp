#include "play/PlayTest.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Monkey.h"
#include "progression/tutorials/MergeTutorial.h"

namespace {

using enum BeeRareType;

/// A script's `autoplay` and `monkey`, and the tests that use them, go on only when the player has stopped.
class PlayingTimeTest : public PlayTest {
protected:
    /// How far a player may run over its time, with a frame to spare: a tap that has begun is finished, and so is a
    /// drag of a list, with the rest of its moves and the lift.
    static constexpr double kTapOverrun = 3 * kFrame, kDragOverrun = 8 * kFrame;

    /// How far `play` ran over `seconds`. A player who does not stop is given up on ten seconds late.
    double Overrun(float seconds, const std::function<void(float)>& play) {
        constexpr double kPatience = 10;
        struct GivenUp {};
        const double start = Time::RealNow();
        const Subscription patience = finger.Stepped.Subscribe([&] {
            if (Time::RealNow() - start > seconds + kPatience) throw GivenUp();
        });
        try {
            play(seconds);
        } catch (const GivenUp&) {
        }
        finger.Stepped.Unsubscribe(patience);
        return Time::RealNow() - start - seconds;
    }

    /// Enough of them that the three Epic bees are to be merged, at the end of the list.
    static void Bees(GameplayStats& stats, int legendary) {
        for (int i = 0; i < legendary; ++i) stats.BeesData.push_back(MakeBeeData(Legendary));
        for (int i = 0; i < 3; ++i) stats.BeesData.push_back(MakeBeeData(Epic));
        stats._crystals = 1e9f;
    }

    void FlyIntoMergeBuilding() {
        pilot.FlyTo(*GameMode::I().MergeTutorial->MergeBuilding, [] { return GameMode::I().MergePanelOpened; });
        EXPECT_TRUE(GameMode::I().MergePanelOpened);
    }
};

TEST_F(PlayingTimeTest, TheAutomaticPlayerStopsWhereverItsTimeRunsOut) {
    const struct {
        const char* where;
        std::function<void(GameplayStats&)> prepare;
        float seconds;
    } cases[] = {
        // Its honey outgrows every price, so there is always a bargain.
        {"in the shop, with pollen beyond measure", [](auto& s) { s._pollen = GameplayStats::kLargestAmount; }, 15},
        {"while the merge screen slides in", [](auto& s) { Bees(s, 6); }, 0.5f},
        {"while it picks the bees to merge", [](auto& s) { Bees(s, 6); }, 1.2f},
        {"while it scrolls far down the merge screen", [](auto& s) { Bees(s, 100); }, 1.5f},
        {"while it waits for the merged bee", [](auto& s) { Bees(s, 6); }, 3},
    };
    for (const auto& [where, prepare, seconds] : cases) {
        SCOPED_TRACE(where);
        BootWith(prepare);
        if (!Stats().BeesData.empty()) FlyIntoMergeBuilding();
        EXPECT_LE(Overrun(seconds, [this](float time) { AutoPlayer(finger).Play(time); }), kDragOverrun);
    }
}

TEST_F(PlayingTimeTest, TheMonkeyStopsWhenItsTimeRunsOut) {
    // With honey and bees, there are screens for it to wander into.
    BootWith([](GameplayStats& stats) {
        stats._honey = 1e8f;
        Bees(stats, 6);
    });
    Monkey monkey(finger, 3);
    RandomSource random(5);
    double longest = 0;
    for (int play = 0; play < 100; ++play) {
        longest = std::max(longest, Overrun(random.Range(0.1f, 5.0f), [&](float time) { monkey.Play(time); }));
    }
    EXPECT_LE(longest, kTapOverrun);
}

}  // namespace
