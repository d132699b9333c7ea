/*
 * Plays through the work of bees: flying speed, choosing cells, picking flowers, turning pollen
 * into honey at a hive, making honey over time and the visit of a super bee. Each test boots the
 * game itself, some with altered stats, then places bees and cells, lets frames run and compares
 * the shared stats. Where position alone should decide the outcome, the bot's steering is switched
 * off.
 */
#include "framework/core/Locale.h"
#include "platform/navigation/NavAgent.h"
#include "play/PlayTest.h"
#include "scenes/bees/BeeTemplates.h"
#include "world/bees/AgentMover.h"
#include "world/bees/BeeBase.h"
#include "world/bees/BeeStats.h"
#include "world/bees/SuperBeeAppearDissapear.h"
#include "world/state/SingletoneBalanceSheet.h"

namespace {

class BeeWorkTest : public PlayTest {
protected:
    static BeeStats& Player() { return GameMode::I().PlayerMover->GetObject().Require<BeeStats>(); }
    static BeeBase& Hive() { return *GameMode::I().BeeBeeBase; }
    static Vec3 Where(const Component& component) { return component.GetTransform().Position(); }
    // Lies 2.2 units in front of the hive, so a custom distance of 2 leaves it out and one of 2.5
    // takes it in.
    static Vec3 HiveDoor() { return Where(Hive()) + kForward * 2.2f; }
    static float FlyingSpeed(const BeeStats& bee) { return bee.GetObject().Require<NavAgent>().speed; }

    static BeeStats& Bot(BeeRareType rarity) { return *GameMode::I().FindSceneBee(GameMode::I().AddCraftBot(rarity)); }

    /// A bot that stays where it is put.
    static BeeStats& BotAt(Vec3 position) {
        BeeStats& bot = Bot(BeeRareType::Common);
        // With both components off nothing steers the bot. Its height is always `kRootHeight`; the
        // y of `position` is ignored.
        bot.GetObject().Require<AgentMover>().SetEnabled(false);
        bot.GetObject().Require<NavAgent>().SetEnabled(false);
        bot.GetTransform().SetPosition({position.x, bees::kRootHeight, position.z});
        return bot;
    }
};

TEST_F(BeeWorkTest, SpeedFollowsRarityUpgradesAndEnchantments) {
    BootWith();
    BeeStats& rare = Bot(BeeRareType::Rare);
    Step();
    EXPECT_FLOAT_EQ(FlyingSpeed(Player()), 4.2f);
    EXPECT_FLOAT_EQ(FlyingSpeed(rare), 1.4f);
    EXPECT_EQ(rare.MaxFlowers, 2);

    Stats().PlayerSpeed = 3;
    Stats().WorkerSpeed = 4;
    rare.BeeData->MoveSpeedModifier = 1.5f;
    SingletoneMain::I().TeamBeeDataParameters.TeamSpeedModifier = 2;
    // The values above were written straight into their fields; raising this event makes the bees
    // work out their speed again.
    GameMode::I().OnUpdateValues.Raise();
    SingletoneBalanceSheet& balance = SingletoneBalanceSheet::I();
    EXPECT_FLOAT_EQ(FlyingSpeed(Player()), 4.2f * balance.GetMultiplayerUpdateForPlayerSpeed(3));
    // The 3 is the bee's own modifier 1.5 times the team's 2. The player's speed above takes
    // neither.
    EXPECT_FLOAT_EQ(FlyingSpeed(rare), 1.4f * 3 * balance.GetMultiplayerUpdateForWorkerSpeed(4));
}

TEST_F(BeeWorkTest, ABotWaitsThenEmptiesItsFlowersAndBringsTheHoneyHome) {
    BootWith();
    PutPlayerAt(Where(Hive()) + Vec3(3, 0, 3.5f));
    MakeCell(2, 6, CellState::Flower);
    BeeStats& bot = Bot(BeeRareType::Divine);
    Step(2);
    const Vec3 spawn = Where(bot);
    Pass(2.9f);
    // The bot must still be at its starting point 2.9 s after its first two frames.
    EXPECT_EQ(Where(bot), spawn);

    int mostFlowers = 0;
    // Samples the count as the finger steps, because the flowers are gone again by the time honey
    // arrives.
    finger.Stepped.Subscribe([&] { mostFlowers = std::max(mostFlowers, bot.CurrentFlowers()); });
    bot.MaxFlowers = 1;
    // One more on top of `MaxFlowers` of 1 gives the load of 2 expected below.
    bot.BeeData->CapacityAdd = 1;
    ASSERT_TRUE(finger.WaitUntil([] { return Stats().Honey() > 0; }, 120));
    EXPECT_EQ(mostFlowers, 2);
    EXPECT_EQ(bot.CurrentPollen(), 0);
    EXPECT_EQ(bot.CurrentFlowers(), 0);
    EXPECT_EQ(Stats().Pollen(), 0);
}

TEST_F(BeeWorkTest, WhoTakesWhichCellAsATarget) {
    struct Case {
        CellState state;
        float distance;
        bool player, bot;
    };
    // The distances bracket the reach: a flower is taken at 2.2 but not at 2.45, and the player
    // takes an egg at 1.8 but not at 2.1. Bots take flowers only.
    const Case cases[] = {
        {CellState::Flower, 2.2f, true, true},   {CellState::Flower, 2.45f, false, false},
        {CellState::Crystal, 2.2f, true, false}, {CellState::Egg, 1.8f, true, false},
        {CellState::Egg, 2.1f, false, false},    {CellState::Opened, 0.5f, false, false},
    };
    BootWith();
    ClearWayTo(6);
    // Opened cells are no target, as the last case shows, so the neighbours cannot compete with
    // the cell under test.
    for (const Field::Place place : Field::NeighboursOf({4, 6})) MakeCell(place.row, place.position, CellState::Opened);
    BeeStats& bot = BotAt({});
    Pass(1.5f);

    for (const auto& [state, distance, byPlayer, byBot] : cases) {
        Cell& cell = MakeCell(4, 6, state);
        // So much health keeps the egg from being used up before the targets are read.
        cell.SetEggHealthCustom(1e6f);
        Stats().SetHoney(1e5f);
        const Vec3 spot = Where(cell) + kRight * distance + kUp * bees::kRootHeight;
        for (BeeStats* bee : {&Player(), &bot}) {
            bee->GetTransform().SetPosition(spot);
            // Clears the target of the previous case, which could otherwise pass for a new choice.
            bee->SetCellToInteract(nullptr);
        }
        Step(2);
        SCOPED_TRACE(testing::Message() << "state " << static_cast<int>(state) << " at " << distance);
        EXPECT_EQ(Player().CellToInteract() == &cell, byPlayer);
        EXPECT_EQ(bot.CellToInteract() == &cell, byBot);
    }
}

TEST_F(BeeWorkTest, NobodyPicksWhilePausedNorAFullBot) {
    BootWith();
    Cell& flower = MakeCell(2, 6, CellState::Flower);
    BeeStats& bot = BotAt(Where(flower));
    // One flower is a full load for this bot, so it must gather nothing although it stands on a
    // flower.
    bot.SetCurrentFlowers(1);
    Pass(2);
    EXPECT_EQ(bot.CurrentPollen(), 0);

    bot.SetCurrentFlowers(0);
    bot.BeeData->ExctractionPollarModifier = 3;
    GameMode::FreezeGame();
    Pass(1);
    // While frozen, the bot does not even choose a target.
    EXPECT_EQ(bot.CellToInteract(), nullptr);

    const float full = flower.Pollen();
    GameMode::ResumeGame();
    Step(3);
    EXPECT_EQ(bot.CurrentPollen(), 0) << "it settles first";
    // With the three frames before, this makes seven, by which time picking must have begun.
    Step(4);
    EXPECT_GT(bot.CurrentPollen(), 0);
    // The bot gains three times what the flower loses, because of the modifier set above.
    EXPECT_NEAR(bot.CurrentPollen(), 3 * (full - flower.Pollen()), 1e-3f);
}

TEST_F(BeeWorkTest, ThePlayerUnloadsAtTheHiveAndIsToldOnlyLaterThatItIsEmpty) {
    BootWith([](GameplayStats& stats) { stats._pollen = 10; });
    int unloadings = 0;
    BeeStats::OnPlayerAndBaseCollide.Subscribe(Player(), [&] { ++unloadings; });
    BeeBase::ConventHoneyMultiplayer = 3;
    PutPlayerAt(HiveDoor());
    Pass(2.5f);
    // Pollen turns into honey at one half: 10 gives 5, and the multiplier of 3 makes it 15.
    EXPECT_FLOAT_EQ(Stats().Honey(), 15);
    EXPECT_EQ(Stats().Pollen(), 0);

    const std::string message = Tolvex::Locale::GetText("SID_OUT_OF_FLOWERS");
    EXPECT_FALSE(Shows(message));
    Pass(1);
    EXPECT_TRUE(Shows(message));
    // The player stood at the hive for 3.5 s in all, yet the event may come only once.
    EXPECT_EQ(unloadings, 1);
}

TEST_F(BeeWorkTest, ABotsLoadIsMultipliedAndNeverLeftAtABaseWithACustomDistance) {
    BootWith([](GameplayStats& stats) { stats.WorkerCapacity = 3; });
    Hive().CustomDistance = 2;
    BeeStats& bot = BotAt(HiveDoor());
    bot.BeeData->ConversionHoneyModifier = 2;
    SingletoneMain::I().TeamBeeDataParameters.TeamConversionHoneyModifier = 3;
    bot.SetCurrentPollen(10);
    Stats().SetPollen(4);
    PutPlayerAt(HiveDoor());
    Step(3);
    // Both stand 2.2 units away, beyond the custom distance of 2, so neither unloads.
    EXPECT_EQ(Stats().Honey(), 0);

    Hive().CustomDistance = 2.5f;
    Step();
    // Within 2.5 the player's 4 pollen become 2 honey, while the bot keeps its load as long as a
    // custom distance is set.
    EXPECT_FLOAT_EQ(Stats().Honey(), 2);

    Hive().CustomDistance = 0;
    Step();
    // With no custom distance the bot unloads too: its 10 pollen make 5 honey, times 6 from its
    // own modifier 2 and the team's 3, times the capacity upgrade. The leading 2 is what the
    // player left before.
    EXPECT_FLOAT_EQ(Stats().Honey(), 2 + 5 * 6 * SingletoneBalanceSheet::I().GetMultiplayerUpdateForWorkerCapacity(3));
}

TEST_F(BeeWorkTest, ABotUnloadsAtThePortableBaseWhenThatIsNearer) {
    BootWith();
    ClearWayTo(7);
    BeeStats& bot = Bot(BeeRareType::Enchanted);
    bot.GetTransform().SetPosition(Where(CellAt(4, 6)));
    Step();
    const Cell& second = MakeCell(8, 6, CellState::PortableBeeBase);
    bot.SetCurrentPollen(10);
    // Full of flowers, the bot has nothing left to pick and heads for a base.
    bot.SetCurrentFlowers(bot.MaxFlowers);

    ASSERT_TRUE(finger.WaitUntil([] { return Stats().Honey() > 0; }, 15));
    // Honey alone would not tell which base was used; the bot's position does.
    EXPECT_LT(glm::distance(Where(bot), Where(second)), 3);
}

TEST_F(BeeWorkTest, HoneyGenerationFollowsTheRecord) {
    BootWith();
    // The record's 2.7 pays the amount for 2, so the fraction is dropped.
    const float payment = SingletoneBalanceSheet::I().GetHealthForCell(2);
    BeeStats& bot = BotAt(HiveDoor());
    Step();
    const BeeDataPtr glittering = MakeBeeData();
    glittering->AutoGenerateHoney = 2.7f;
    bot.ReplaceRecord(glittering);
    // Replacing the record pays at once, before any frame runs.
    EXPECT_EQ(Stats().Honey(), payment);

    // This bee shares the bot's record, so a payment for it would show up in the same total.
    bees::PreviewBee().Instantiate({0, 50, 0}).Require<BeeStats>().BeeData = glittering;
    Pass(59);
    EXPECT_EQ(Stats().Honey(), payment) << "a bee on show makes no honey";
    // Nothing more had come after 59 s, and by 61 s there is exactly one more payment.
    Pass(2);
    EXPECT_EQ(Stats().Honey(), 2 * payment);

    bot.ReplaceRecord(MakeBeeData());
    // The bot has let go of this record, so starting it again must pay nothing, even though the
    // preview bee still holds it.
    glittering->StartHoneyGeneration();
    Pass(61);
    EXPECT_EQ(Stats().Honey(), 2 * payment);
}

TEST_F(BeeWorkTest, ASuperBeeComesBehindThePlayerAndLeavesItsLoadOnce) {
    BootWith();
    SceneObject& object = bees::SuperBee(Player().GetTransform()).Instantiate();
    auto& visit = object.Require<SuperBeeAppearDissapear>();
    auto& bee = object.Require<BeeStats>();
    visit.BeeAppear();
    Pass(0.7f);
    // It has to settle one unit behind the player within 0.7 s.
    EXPECT_LT(glm::distance(Where(bee), Where(Player()) - kForward), 0.01f);
    EXPECT_EQ(bee.BeeData->BeeLevel, BeeRareType::Enchanted);
    EXPECT_EQ(FlyingSpeed(bee), 8);
    EXPECT_EQ(bee.MaxFlowers, 8);

    bee.SetEnabled(false);
    bee.SetCurrentPollen(10);
    bee.Dissapear();
    visit.BeeDissapear();
    // Both calls above end the visit, yet the 10 pollen may be turned into 5 honey only once.
    EXPECT_FLOAT_EQ(Stats().Honey(), 5);
    EXPECT_EQ(bee.CurrentPollen(), 0);
    Pass(1.6f);
    // Leaving has two stages: after 1.6 s the child is hidden while the root is still active, and
    // 2.5 s later the root is inactive too.
    EXPECT_TRUE(object.Active() && !object.Child(0).Active());
    Pass(2.5f);
    EXPECT_FALSE(object.Active());
}

}  // namespace
