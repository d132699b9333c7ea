/*
 * Plays a crowded field frame by frame and fails as soon as a bot rests too long or goes too long
 * without a delivery. A Watch per bot turns its pollen load into delivery counts and timers, so it
 * has to look once after every step. When the bots have held out, the automatic player gets plenty
 * of honey and has to reach the portal.
 */
#include "play/PlayTest.h"
#include "playtest/AutoPlayer.h"
#include "support/Rounds.h"
#include "support/Seeds.h"
#include "world/bees/AgentMover.h"
#include "world/bees/BeeStats.h"

namespace {

/// Follows one bot from frame to frame.
struct Watch {
    void Look() {
        // A delivery is the frame in which a load above zero drops to zero. The exchange stores
        // the new load while it hands back the old one.
        const bool delivered = std::exchange(load, bee->CurrentPollen()) > 0 && load == 0;
        deliveries += delivered;
        sinceDelivery = delivered ? 0 : sinceDelivery + Time::Delta();
        idleFor = bee->GetObject().Require<AgentMover>().Idle() ? idleFor + Time::Delta() : 0;
    }

    /// Game seconds for a round in which every flower, and then the hive, is at the far end of the field.
    float LongestRound() const {
        constexpr float kLongestLeg = 80, kSecondsAtAFlower = 5;
        // The hive counts as one more stop. With 3 flowers and a speed of 4 this gives (3 + 1) *
        // (80 / 4 + 5) = 100 seconds.
        return static_cast<float>(bee->MaxFlowers + 1) * (kLongestLeg / bee->Speed() + kSecondsAtAFlower);
    }

    Ref<BeeStats> bee;
    float load = 0, sinceDelivery = 0, idleFor = 0;
    int deliveries = 0;
};

/// Even seeds have the second base built. A round is a minute of game time.
class BotsNeverStrandTest : public PlayTest, public testing::WithParamInterface<int> {
protected:
    void OpenARandomField() {
        outside.seed = GetParam();
        BootWith([](GameplayStats& stats) {
            // Beyond the designed layouts.
            stats._world = 20;
            // Counts down, so that i / 3 gives three bees of each rarity, from the highest index
            // to 0.
            for (int i = 3 * kRarityCount; i-- > 0;) stats.BeesData.push_back(MakeBeeData(RarityAt(i / 3)));
        });
        Field::Instance->OpenAllCells();
        ASSERT_EQ(Field::Instance->ReturnClosedCells(), 0);
        if (GetParam() % 2 == 0) CellAt(10, 6).UnlockedPortableBeeApplied();
    }
};

TEST_P(BotsNeverStrandTest, EveryBotKeepsDeliveringAndThePlayerReachesThePortal) {
    constexpr float kLongestRest = 10;
    OpenARandomField();
    std::vector<Watch> watches;
    for (const Ref<BeeStats>& bee : GameMode::I().AllBeesScene) watches.push_back({bee});

    for (const double end = Time::Now() + 60.0 * Rounds(5); Time::Now() < end;) {
        ASSERT_GT(Time::Scale(), 0) << "A bot has opened a panel";
        Step();
        for (Watch& watch : watches) {
            watch.Look();
            if (watch.idleFor < kLongestRest && watch.sinceDelivery < watch.LongestRound()) continue;
            const Vec3 place = watch.bee->GetTransform().Position();
            // The distance from the start of the vector is the bot's number, which holds since the
            // vector no longer grows.
            FAIL() << fmt::format("Bot {} is stranded at ({}, {}), {} s after its last delivery",
                                  &watch - watches.data(), place.x, place.z, watch.sinceDelivery);
        }
    }
    const auto [fewest, most] = std::ranges::minmax(watches, {}, &Watch::deliveries);
    fmt::print("Seed {}: {} bots made {} to {} deliveries\n", GetParam(), watches.size(), fewest.deliveries,
               most.deliveries);

    Stats().SetHoney(1e30f);
    AutoPlayer(finger).Play(180, [] { return GameMode::I().PortalEntered(); });
    EXPECT_TRUE(GameMode::I().PortalEntered());
}

INSTANTIATE_TEST_SUITE_P(Seeded, BotsNeverStrandTest, testing::ValuesIn(Seeds({1, 2})));

}  // namespace
