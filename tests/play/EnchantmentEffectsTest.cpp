/*
 * Measures what enchantments do by watching a bot fly, pick and unload, and compares each trip
 * with that of the same bot without any. A trip is read from differences between frames, and the
 * picking pace is then timed apart at a flower that no other bee uses. The results are ratios, so
 * the tests depend little on the bots' base values. Glittering works without flying and is
 * measured by the honey that comes in while the field has no flowers.
 */
#include "play/PlayTest.h"
#include "progression/modify/SingleToneBeeModify.h"
#include "world/bees/BeeStats.h"
#include "world/state/SingletoneBalanceSheet.h"

namespace {

using enum Enchantment;

/// What can be seen of a bot's trip from the hive to the flowers and back, or how many times more than on another trip.
struct Trip {
    // As a set of factors, 1 means unchanged, so a case below names just the fields that its
    // enchantment should move. The others are then checked to have stayed the same.
    float topSpeed = 1, picksPerSecond = 1, pollenPerPick = 1, flowers = 1, honeyPerPollen = 1;
};

class EnchantmentEffectsTest : public PlayTest {
protected:
    static BeeStats& Bot(int index) { return *GameMode::I().AllBeesScene.at(index); }

    static float ValueOf(Enchantment enchantment, int level) {
        return SingleToneBeeModify::I().enchantLevelsSo.ValueOf(enchantment, level);
    }
    // The table holds percentages: a value of 25 at level 5 gives a factor of 1.25.
    static float TopGain(Enchantment enchantment) { return 1 + ValueOf(enchantment, 5) / 100; }

    static void Enchant(BeeStats& bee, Enchantment enchantment, int level) {
        SingleToneBeeModify::I().EnchantBeeDebug(bee.BeeData, enchantment, level);
    }

    /// With a row of flowers that are all alike, and more than any bee can carry.
    void BootWithBots(int count) {
        BootWith([count](GameplayStats& stats) {
            for (int i = 0; i < count; ++i) stats.BeesData.push_back(MakeBeeData(BeeRareType::Epic));
        });
        for (int row = 2; row < 12; ++row) MakeCell(row, 6, CellState::Flower);
        for (Cell* flower : Field::Instance->ReturnFlowerCells()) {
            flower->CurrentCellInfo.Level = 1;
            flower->SetCurrentCellState(CellState::Flower);
        }
    }

    /// At a flower of its own: in flight a bee also picks from its neighbours, each at its own pace.
    float PicksPerSecond(BeeStats& bee) {
        Cell& flower = CellAt(20, 6);
        flower.SetCurrentCellState(CellState::Flower);
        // The flower is worked before the condition is tested, and a frame passes only if the
        // condition does not hold yet. The result is the number of frames in between.
        const auto pickUntil = [&](auto done) {
            int frames = 0;
            for (; flower.Interact(bee), !done(); ++frames) finger.Step();
            return static_cast<float>(frames);
        };
        // The bee is switched off so that it can't fly away or pick by itself. It picks only
        // through the calls made here.
        bee.GetObject().SetActive(false);
        // Runs up to the first pick, whose waiting time is unknown, so that the count below begins
        // exactly at a pick.
        pickUntil([&] { return flower.Pollen() < flower.MaxPollen; });
        const float frames = pickUntil([&] { return flower.Pollen() <= 0; });
        flower.SetCurrentCellState(CellState::Opened);
        bee.SetCurrentPollen(0);
        bee.GetObject().SetActive(true);
        constexpr float kFurtherPicks = 3;
        // Emptying the flower takes three more picks. If that took 90 frames of 1/60 second, the
        // pace would be 3 / 1.5 = 2 per second.
        return kFurtherPicks / (frames * Finger::kFrameSeconds);
    }

    // Follows the bee until its load shrinks, which is taken for the unloading at the hive. Each
    // pick overwrites the amount before it, so the last one counts. After 90 seconds the test
    // fails with what has been seen so far.
    Trip WatchTrip(BeeStats& bee) {
        Trip trip{0, 0, 0, 0, 0};
        for (float seconds = 0; seconds < 90; seconds += Finger::kFrameSeconds) {
            const Vec3 position = bee.GetTransform().Position();
            const float pollen = bee.CurrentPollen(), honey = Stats().Honey();
            // Read before the step, so that the value from the frame before the unloading is the
            // one that stays.
            trip.flowers = static_cast<float>(bee.CurrentFlowers());
            finger.Step();

            const Vec3 step = bee.GetTransform().Position() - position;
            // Height is left out, so bobbing up and down does not count as speed.
            trip.topSpeed = std::max(trip.topSpeed, std::hypot(step.x, step.z) / Finger::kFrameSeconds);
            if (bee.CurrentPollen() > pollen) {
                trip.pollenPerPick = bee.CurrentPollen() - pollen;
            } else if (bee.CurrentPollen() < pollen) {
                trip.honeyPerPollen = (Stats().Honey() - honey) / pollen;
                // Comes last, since it empties the bee and switches it off for a while.
                trip.picksPerSecond = PicksPerSecond(bee);
                return trip;
            }
        }
        ADD_FAILURE() << "The bee did not come home";
        return trip;
    }
};

TEST_F(EnchantmentEffectsTest, EachEnchantmentChangesWhatItPromisesAndNothingElse) {
    BootWithBots(1);
    const std::tuple<Enchantment, int, Trip> cases[] = {
        {Agility, 5, {.topSpeed = TopGain(Agility)}},
        {Harvests, 5, {.picksPerSecond = TopGain(Harvests)}},
        {Capacity, 2, {.flowers = 1 + ValueOf(Capacity, 2) / 3}},
        {Loot_Bonus, 5, {.pollenPerPick = TopGain(Loot_Bonus)}},
        {Conversion_Nectar, 5, {.honeyPerPollen = TopGain(Conversion_Nectar)}},
        {Super_Fast, 6, {.topSpeed = 1.3f, .picksPerSecond = 1.3f}},
        {Super_Workaholik, 6, {.pollenPerPick = 1.25f, .flowers = 2}},
        {Super_Businessman, 6, {.honeyPerPollen = 1.5f}},
    };
    // Taken before anything is enchanted, as every ratio below divides by it. An unenchanted bee
    // visits 3 flowers, which is why the Capacity value is divided by 3.
    const Trip plain = WatchTrip(Bot(0));
    for (const auto& [enchantment, level, gain] : cases) {
        SCOPED_TRACE(static_cast<int>(enchantment));
        Enchant(Bot(0), enchantment, level);
        const Trip trip = WatchTrip(Bot(0));
        EXPECT_NEAR(trip.topSpeed / plain.topSpeed, gain.topSpeed, 0.06f);
        // A pick waits for a whole number of frames.
        EXPECT_NEAR(trip.picksPerSecond / plain.picksPerSecond, gain.picksPerSecond, 0.1f);
        EXPECT_NEAR(trip.pollenPerPick / plain.pollenPerPick, gain.pollenPerPick, 0.01f);
        EXPECT_NEAR(trip.flowers / plain.flowers, gain.flowers, 0.01f);
        EXPECT_NEAR(trip.honeyPerPollen / plain.honeyPerPollen, gain.honeyPerPollen, 0.01f);
    }
}

TEST_F(EnchantmentEffectsTest, TeamEnchantmentsHelpTheOtherBees) {
    BootWithBots(2);
    // It stays out of the way of the bee that is watched.
    Bot(1).GetObject().SetActive(false);
    const Trip plain = WatchTrip(Bot(0));

    Enchant(Bot(1), Team_Agility, 5);
    EXPECT_NEAR(WatchTrip(Bot(0)).topSpeed / plain.topSpeed, TopGain(Team_Agility), 0.03f);
    Enchant(Bot(1), Command_Conversion, 5);
    const Trip trip = WatchTrip(Bot(0));
    // The second enchantment has taken the place of the first, so the gain in speed must be gone
    // again.
    EXPECT_NEAR(trip.topSpeed / plain.topSpeed, 1, 0.03f);
    EXPECT_NEAR(trip.honeyPerPollen / plain.honeyPerPollen, TopGain(Command_Conversion), 0.01f);
}

TEST_F(EnchantmentEffectsTest, GlitteringMakesHoneyEveryMinuteForAsLongAsTheBeeHasIt) {
    BootWithBots(1);
    // Without flowers or a load the bot can't earn honey, so all that comes in is from the
    // enchantment.
    for (Cell* flower : Field::Instance->ReturnFlowerCells()) flower->SetCurrentCellState(CellState::Opened);
    Bot(0).SetCurrentPollen(0);
    const float portion = SingletoneBalanceSheet::I().GetHealthForCell(static_cast<int>(ValueOf(Glittering, 2)));
    const auto portionsAfter = [&](float seconds) {
        finger.Wait(seconds);
        return Stats().Honey() / portion;
    };

    Enchant(Bot(0), Glittering, 2);
    // One portion comes at once and one after a minute, so 61 seconds give two.
    EXPECT_FLOAT_EQ(portionsAfter(61), 2);
    Enchant(Bot(0), Agility, 1);
    // Agility has replaced Glittering, so another minute adds nothing.
    EXPECT_FLOAT_EQ(portionsAfter(61), 2);
    SingleToneBeeModify::I().DeEnchantBee(Bot(0).BeeData->DataId);
    // Undoing brings Glittering back, and its first portion comes at once: 2 + 1 = 3.
    EXPECT_FLOAT_EQ(portionsAfter(1), 3);
}

TEST_F(EnchantmentEffectsTest, ADeveloperCanApplyEnchantmentsEditedByHand) {
    BootWithBots(1);
    Bot(0).BeeData->Enchantment1 = Super_Workaholik;
    Bot(0).DebugApplyCustomEnchatments();
    EXPECT_EQ(Stats().BeesData[0], Bot(0).BeeData);
    // Super_Workaholik doubles the usual 3 flowers.
    EXPECT_EQ(WatchTrip(Bot(0)).flowers, 6);
}

}  // namespace
