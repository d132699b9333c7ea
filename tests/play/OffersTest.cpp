/*
 * Checks the offers that come up during play: three timed boosts, the chest and the second base,
 * all paid for with an advertisement. An offer puts a marker on a cell and slides in an icon, and
 * the player accepts by tapping the icon or by flying onto the marker and answering a panel. The
 * fixture opens a single cell for markers, so tests know where the next offer will appear. The
 * table of boosts lets one test body cover all three, and the rest deal with refusals, failed
 * advertisements and overlapping offers.
 */
#include <set>

#include "platform/sdk/LocalAdMediation.h"
#include "platform/ui/ScreenQuery.h"
#include "play/PlayTest.h"
#include "progression/offers/OfferParameters.h"
#include "progression/offers/OffersManager.h"
#include "world/bees/AgentMover.h"
#include "world/bees/BeeBase.h"
#include "world/bees/BeeStats.h"
#include "world/bees/PortableBeeBaseMovement.h"

namespace {

using enum CellState;

OffersManager& Offers() { return OffersManager::I(); }

// The list can hold bees that are switched off, so only active ones are counted.
int SuperBees() {
    return static_cast<int>(
        std::ranges::count_if(Offers().superBee, [](auto& bee) { return bee->ActiveAndEnabled(); }));
}

struct Boost {
    /// What the names of its buttons begin with.
    std::string name;
    // Looked up as text in the analytics journal once the boost has been granted.
    std::string placement;
    // The state its cell takes while the offer stands.
    CellState marker;
    float seconds;
    // Looks at the boost's effect on the game, not at its icon.
    bool (*runs)();

    std::string Icon() const { return name + "Offer"; }
};

const Boost kHoney{"TripleHoney", "get_multiply_honey", OfferHoneyX3, 120,
                   [] { return BeeBase::ConventHoneyMultiplayer == 3; }};
const Boost kFlowers{"GoldenFlowers", "get_golden_flower", OfferGoldenFlower, 120, [] { return Cell::SpawnGolden; }};
const Boost kSuperBee{"SuperBee", "get_super_bee", OfferSuperBee, 180, [] { return SuperBees() > 0; }};
// Copies of the three above, which therefore have to be initialised first, as their order in this
// file ensures.
const Boost kBoosts[] = {kHoney, kFlowers, kSuperBee};

class OffersTest : public PlayTest {
protected:
    /// With one cell, `Meadow()`, on which a marker can stand.
    void BootWithMeadow() {
        // `kChestHoney` holds for these two counters, so they have to change together.
        BootWith([](GameplayStats& stats) {
            stats.SumCostCounter = 400;
            stats.OpenedCellCount = 4;
        });
        ClearWayTo(2);
        // The icons take this long to settle when a level starts.
        finger.Wait(1.2f);
    }
    // The cell that `ClearWayTo(2)` opens. It is looked up at each call because every boot builds
    // a new field.
    static Cell& Meadow() { return CellAt(2, 6); }
    /// For the counters of `BootWithMeadow`.
    static constexpr float kChestHoney = 300;

    /// Until its icon has slid in. Other offers are left to expire.
    void WaitFor(const Boost& boost) {
        // Offers are due at 20, 70 and 120 seconds and take turns, so 125 seconds reach each kind
        // once.
        ASSERT_TRUE(finger.WaitUntil([&] { return Meadow().CurrentCellState() == boost.marker; }, 125)) << boost.name;
        finger.Wait(0.6f);
    }

    /// Until the cell's panel is ready for an answer.
    void FlyOnto(const Cell& cell) {
        pilot.FlyTo(cell);
        finger.Wait(0.4f);
    }

    void TapAndWatch(const std::string& button) {
        finger.Tap(button);
        WatchAd();
    }
};

TEST_F(OffersTest, OffersComeEvery50SecondsStandFor29AndTakeTurns) {
    BootWithMeadow();
    // Goes by the level's own clock, so the time already spent booting and settling does not shift
    // the checks.
    const auto waitUntil = [&](float second) {
        finger.WaitUntil([&] { return GameMode::I().GlobalTimer >= second; }, 60);
    };
    for (int round = 0; round < 2; ++round) {
        std::set<CellState> markers;
        for (int turn = 0; turn < 3; ++turn) {
            // Gives 20, 70 and 120 in the first round, then 170, 220 and 270 in the second.
            const float due = static_cast<float>(20 + 50 * (3 * round + turn));
            waitUntil(due - 0.5f);
            EXPECT_EQ(Meadow().CurrentCellState(), Opened);
            waitUntil(due + 0.5f);
            const CellState marker = Meadow().CurrentCellState();
            waitUntil(due + 28.5f);
            // Just before the end only the icon that belongs to the marker can be tapped, and a
            // second later none can.
            for (const Boost& boost : kBoosts) EXPECT_EQ(Finger::CanTap(boost.Icon()), boost.marker == marker);
            waitUntil(due + 29.5f);
            for (const Boost& boost : kBoosts) EXPECT_FALSE(Finger::CanTap(boost.Icon()));
            markers.insert(marker);
        }
        // Three turns and three different markers: no offer repeats within a round.
        EXPECT_EQ(markers, (std::set{OfferHoneyX3, OfferGoldenFlower, OfferSuperBee}));
    }
    EXPECT_EQ(TimesReported(R"("offer":"Flower","line_cell":2,"pos_cell":6)"), 2);
}

TEST_F(OffersTest, EachBoostRunsFromItsIconOrItsMarkerToItsEnd) {
    for (const Boost& boost : kBoosts) {
        for (const bool byIcon : {true, false}) {
            SCOPED_TRACE(boost.name + (byIcon ? " by its icon" : " by its marker"));
            // The journal outlives a reboot, so reports from the previous pass would satisfy the
            // check on the placement.
            std::filesystem::remove_all(outside.dataFolder / "analytics");
            BootWithMeadow();
            WaitFor(boost);
            if (!byIcon) FlyOnto(Meadow());
            EXPECT_FALSE(boost.runs());
            TapAndWatch(byIcon ? boost.Icon() : boost.name + "Watch");
            EXPECT_TRUE(boost.runs());
            EXPECT_GT(TimesReported(boost.placement), 0);
            EXPECT_EQ(Meadow().CurrentCellState(), Opened);
            EXPECT_TRUE(Pilot::CanSteer());
            finger.Wait(1);
            // A little over a second has passed since the advertisement closed, so 120 seconds
            // already read 1:58.
            EXPECT_TRUE(Shows(boost.seconds == 120 ? "1:58" : "2:58"));

            // About 118 of 120 seconds are over here and the boost must still run. The next wait
            // passes the end by some five seconds.
            finger.Wait(boost.seconds - 3);
            EXPECT_TRUE(boost.runs());
            // A super bee takes four seconds to leave.
            finger.Wait(7);
            EXPECT_FALSE(boost.runs());
        }
    }
}

TEST_F(OffersTest, GoldenFlowersHoldMorePollenWhileTheyLast) {
    BootWithMeadow();
    const Cell& flower = *Field::Instance->ReturnFlowerCells().front();
    const float plain = flower.Pollen();
    WaitFor(kFlowers);
    TapAndWatch(kFlowers.Icon());
    EXPECT_GT(flower.Pollen(), 3 * plain);
    finger.Wait(121);
    // The bounds are loose on purpose: well above the plain amount during the boost, near it again
    // one second after its end.
    EXPECT_LT(flower.Pollen(), 2 * plain);
}

TEST_F(OffersTest, APanelThatOpensUnderTheSteeringFingerWaitsForItsAnswer) {
    BootWithMeadow();
    WaitFor(kHoney);
    // Just short of the cell, so that the drag upwards carries the bee onto the marker with the
    // finger still down.
    PutPlayerAt(Meadow().GetTransform().Position() - 2.0f * kForward);
    finger.Press({270, 150});
    finger.Drag({270, 225});
    ASSERT_TRUE(finger.WaitUntil([] { return Time::Scale() == 0; }, 2));
    finger.Wait(0.5f);

    // Neither steering on nor letting go over a button is an answer, and the offer does not run out meanwhile.
    finger.Drag(ScreenQuery::ButtonsNamed("TripleHoneyDecline").front().rect.Center());
    finger.Release();
    // Longer than the 29 seconds an offer stands, so it would be gone if its time ran on under the
    // panel.
    finger.Wait(40);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Meadow().CurrentCellState(), OfferHoneyX3);

    const Vec3 stopped = Pilot::BeePosition();
    finger.Tap("TripleHoneyDecline");
    EXPECT_FALSE(Finger::CanTap("TripleHoneyWatch"));
    finger.Wait(2);
    EXPECT_TRUE(Pilot::CanSteer());
    // The old press must not steer on after the answer.
    EXPECT_LT(glm::distance(Pilot::BeePosition(), stopped), 1);
    EXPECT_EQ(Meadow().CurrentCellState(), Opened);
    EXPECT_FALSE(Finger::CanTap(kHoney.Icon()));
    EXPECT_FALSE(kHoney.runs());
}

TEST_F(OffersTest, NothingIsGrantedForAnAdvertisementClosedEarlyOrNotLoaded) {
    BootWithMeadow();
    WaitFor(kSuperBee);
    finger.Tap(kSuperBee.Icon());
    // Set while the first advertisement is showing, so that the load for the next one fails and
    // the second tap finds nothing ready.
    Engine::Get<LocalAdMediation>().FailNextLoads(AdFormat::Rewarded, 1);
    CloseAdEarly();
    finger.Tap(kSuperBee.Icon());
    finger.Wait(0.5f);
    EXPECT_TRUE(Shows("not ready"));

    // Time for another load, since the panel below needs an advertisement again.
    finger.Wait(10);
    FlyOnto(Meadow());
    finger.Tap("SuperBeeWatch");
    Engine::Get<LocalAdMediation>().FailNextLoads(AdFormat::Rewarded, 1);
    CloseAdEarly();
    // With no advertisement to follow, the panel stays open and the game frozen, and refusing is
    // the only answer left.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Finger::CanTap("SuperBeeWatch"));
    finger.Tap("SuperBeeDecline");
    finger.Wait(0.5f);
    EXPECT_TRUE(Pilot::CanSteer());
    EXPECT_EQ(SuperBees(), 0);
}

TEST_F(OffersTest, ARunningBoostIsRenewedByItsIconAndOutlastsARefusal) {
    BootWithMeadow();
    WaitFor(kSuperBee);
    TapAndWatch(kSuperBee.Icon());
    finger.Wait(5);
    TapAndWatch(kSuperBee.Icon());
    // The icon sets the countdown back to three minutes instead of adding to what was left.
    EXPECT_TRUE(Shows("2:59"));
    EXPECT_EQ(SuperBees(), 2);

    // Puts up a marker although the boost is running, so that refusing it can be told apart from
    // ending the boost.
    Offers().SuperBeeAppear();
    FlyOnto(Meadow());
    finger.Tap("SuperBeeDecline");
    finger.Wait(2);
    EXPECT_EQ(Meadow().CurrentCellState(), Opened);
    EXPECT_TRUE(Offers().UIOffer_SuperBee->Activated);
    EXPECT_EQ(SuperBees(), 2);

    // Covers the 180 seconds and the four a bee needs to leave. One of the two bees goes.
    finger.Wait(185);
    EXPECT_EQ(SuperBees(), 1);
}

TEST_F(OffersTest, TwoRunningBoostsHoldBackTheNextOffer) {
    BootWithMeadow();
    Offers().HoneyX3Appear();
    Offers().HoneyX3Allow();
    Offers().SuperBeeAppear();
    GameMode::I().AddCraftBotById(7);
    // Long enough for at least one more turn at 50 second intervals, yet the cell must stay plain.
    EXPECT_FALSE(finger.WaitUntil([] { return Meadow().CurrentCellState() != Opened; }, 115));
    EXPECT_EQ(SuperBees(), 1);
}

TEST_F(OffersTest, AnIconThatLeavesDoesNotTakeAnotherOffersMarkerWithIt) {
    BootWithMeadow();
    // All these offers share the one free cell. The last to appear owns the marker, and the later
    // cancels of the earlier two must not clear it.
    Offers().ChestAppear();
    Offers().HoneyX3Appear();
    Offers().HoneyX3Allow();
    Offers().SuperBeeAppear();
    Offers().HoneyX3Cancel();
    Offers().ChestCancel();
    EXPECT_EQ(Meadow().CurrentCellState(), OfferSuperBee);
}

TEST_F(OffersTest, AChestComesIsOpenedOrRefusedAndReturns) {
    BootWithMeadow();
    Cell& chest = MakeCell(2, 6, ChestNotReady);
    const auto comes = [&] {
        // The bee leaves the cell first, then the chest takes between 15 and 21 seconds to come.
        pilot.FlyTo(CellAt(0, 6));
        finger.Wait(15);
        EXPECT_FALSE(Finger::CanTap("ChestOffer"));
        return finger.WaitUntil([&] { return chest.CurrentCellState() == OfferChest; }, 6);
    };
    ASSERT_TRUE(comes());
    finger.Wait(0.6f);
    // The icon and the panel space the amount differently, so each check matches only its own
    // text.
    EXPECT_TRUE(Shows("+ 300<sprite=1>"));
    FlyOnto(chest);
    EXPECT_TRUE(Shows("+300 <sprite=1>"));
    const float honey = Stats().Honey();
    TapAndWatch("ChestWatch");
    EXPECT_EQ(Stats().Honey(), honey + kChestHoney);

    ASSERT_TRUE(comes());
    FlyOnto(chest);
    const Vec2 decline = ScreenQuery::ButtonsNamed("ChestDecline").front().rect.Center();
    // Three presses before a single release must count as one refusal.
    for (int tap = 0; tap < 3; ++tap) finger.Press(decline);
    finger.Release();
    EXPECT_EQ(TimesLogged("denied"), 1);
    EXPECT_EQ(GameMode::I().ChestAvalable, 1);
    finger.Wait(0.5f);
    EXPECT_TRUE(comes());
}

TEST_F(OffersTest, TheChestIconOpensOneChestAfterAnother) {
    BootWithMeadow();
    MakeCell(2, 6, OfferChest);
    MakeCell(3, 6, OfferChest);
    finger.Wait(0.6f);
    finger.Tap("ChestOffer");
    // One tap on the icon is enough: when the first chest is paid out, the panel for the second
    // follows, bringing the honey to 300 and then 600.
    for (int chest = 1; chest <= 2; ++chest) {
        finger.Wait(0.8f);
        TapAndWatch("ChestWatch");
        EXPECT_EQ(Stats().Honey(), static_cast<float>(chest) * kChestHoney);
    }
    finger.Wait(1);
    EXPECT_TRUE(Pilot::CanSteer());
    EXPECT_FALSE(Finger::CanTap("ChestOffer"));
}

TEST_F(OffersTest, TheSecondBaseIsUnlockedTakesPollenAndSendsItsCart) {
    BootWith([](GameplayStats& stats) { stats.BeesData = {MakeBeeData()}; });
    // Removes every flower, so that the one planted later beside the base is the only place to
    // gather.
    for (Cell* flower : Field::Instance->ReturnFlowerCells()) flower->SetCurrentCellState(Opened);
    ClearWayTo(9);
    Cell& base = MakeCell(10, 6, UnactivePortableBeeBase);
    FlyOnto(base);
    finger.Tap("SecondBaseDecline");
    // The bee has not moved, so a refused panel must stay away for a while and come back by itself
    // about a second later.
    EXPECT_FALSE(finger.WaitUntil([] { return Time::Scale() == 0; }, 6.8f));
    finger.Wait(1);
    TapAndWatch("SecondBaseWatch");
    EXPECT_EQ(base.CurrentCellState(), PortableBeeBase);
    EXPECT_EQ(TimesReported(R"("state":"Opened")"), 1);

    MakeCell(9, 6, Flower);
    // Keeps the player away from the base, so the honey has to come from the bee.
    PutPlayerAt(CellAt(5, 6).GetTransform().Position());
    const Transform& cart = base.GetObject().GetInChildren<PortableBeeBaseMovement>()->GetTransform();
    const Vec3 hive = GameMode::I().BeeBeeBase->GetTransform().Position();
    ASSERT_TRUE(finger.WaitUntil([] { return Stats().Honey() > 0; }, 120));
    // At the moment honey arrives the bee is at the second base, not the hive. The cart then has
    // to reach the hive.
    EXPECT_LT(
        glm::distance(GameMode::I().AllBeesScene.front()->GetTransform().Position(), base.GetTransform().Position()),
        3);
    EXPECT_TRUE(finger.WaitUntil([&] { return glm::distance(cart.Position(), hive) < 3; }, 4));

    QuitAndBoot();
    // Looked up again, because the reboot replaced the level that `base` belonged to. Loading an
    // opened base must not report it as newly opened.
    EXPECT_EQ(CellAt(10, 6).CurrentCellState(), PortableBeeBase);
    EXPECT_EQ(TimesReported(R"("state":"Opened")"), 1);
}

TEST_F(OffersTest, TheIconsAndButtonsLeaveWithTheWorld) {
    BootWithMeadow();
    MakeCell(2, 6, OfferChest);
    GameMode::I().GameEnd();
    // Runs past the time of the first offer, which must not bring an icon back.
    finger.Wait(25);
    for (const char* button : {"ChestOffer", "Shop", "Settings"}) {
        EXPECT_EQ(ScreenQuery::ButtonsNamed(button).front().reach, ScreenQuery::Reach::Hidden) << button;
    }
}

}  // namespace
