/*
 * Tests the upgrade shop: buying with honey, the free upgrades behind an advertisement, the badge
 * on the shop button, and the automatic player's use of it all. Upgrades are judged by their
 * effect in the game as well as by their level, so speeds and honey are measured before and after.
 * The open shop stops the clock, so a test closes it before it measures or waits for something in
 * the world.
 */
#include <fmt/format.h>

#include "platform/navigation/NavAgent.h"
#include "platform/sdk/LocalAdMediation.h"
#include "platform/ui/Label.h"
#include "play/PlayTest.h"
#include "playtest/AutoPlayer.h"
#include "progression/shop/RedCircleCheck.h"
#include "progression/shop/Upgrades.h"
#include "world/bees/AgentMover.h"
#include "world/bees/BeeBase.h"
#include "world/bees/BeeStats.h"

namespace {

class ShopTest : public PlayTest {
protected:
    /// Empty while it is hidden.
    static std::string Badge() {
        const RedCircleCheck& badge = *SceneObject::FindComponent<RedCircleCheck>();
        return badge.redCircle->Active() ? badge.text->Text() : "";
    }

    static float PlayerSpeed() { return GameMode::I().PlayerMover->agent->speed; }
    // Needs at least one worker in the scene; the test that uses it boots with a single bee.
    static float WorkerSpeed() { return GameMode::I().AllBeesScene.front()->GetObject().Require<NavAgent>().speed; }

    /// The honey that the first worker makes of a load of pollen.
    float WorkerDelivery() {
        // Loads the worker by hand, sets its flowers to the limit so that it counts as full, and
        // waits until the pollen is gone. The gain in honey is the result, so nothing else may
        // bring or spend honey meanwhile.
        BeeStats& worker = *GameMode::I().AllBeesScene.front();
        const float before = Stats().Honey();
        worker.SetCurrentPollen(100);
        worker.SetCurrentFlowers(worker.MaxFlowers);
        finger.WaitUntil([&] { return worker.CurrentPollen() == 0; }, 30);
        return Stats().Honey() - before;
    }
};

TEST_F(ShopTest, EachUpgradeIsBoughtWithHoneyOrAnAdvertisementAndCanBeFelt) {
    const struct {
        std::string name;
        const Upgrade& upgrade;
        std::function<float()> effect;
    } cases[] = {
        {"PlayerSpeed", Upgrades::kPlayerSpeed, PlayerSpeed},
        {"HoneyRate", Upgrades::kHoneyConversion, [] { return BeeBase::HoneyFor(100); }},
        {"WorkerSpeed", Upgrades::kWorkerSpeed, WorkerSpeed},
        {"WorkerLoad", Upgrades::kWorkerCapacity, [this] { return WorkerDelivery(); }},
    };
    for (const auto& [name, upgrade, effect] : cases) {
        SCOPED_TRACE(name);
        BootWith([](GameplayStats& stats) { stats.BeesData = {MakeBeeData()}; });
        // Without flowers the worker brings only what it is given.
        for (Cell* flower : Field::Instance->ReturnFlowerCells()) flower->SetCurrentCellState(CellState::Opened);
        // Measured at level 1, before anything is bought, as the base for the ratio at the end.
        const float before = effect();
        // Exactly the price, so the purchase leaves no honey and the next level cannot be bought.
        Stats().SetHoney(upgrade.Price());

        TapAndWait("Shop");
        TapAndWait("Buy" + name);
        EXPECT_EQ(upgrade.Level(), 2);
        EXPECT_EQ(Stats().Honey(), 0);
        EXPECT_FALSE(Finger::CanTap("Buy" + name));

        finger.Tap("Free" + name);
        // An advertisement closed early earns nothing, so the level stays at 2. The one watched to
        // its end raises it to 3.
        CloseAdEarly();
        finger.Wait(0.5f);
        EXPECT_EQ(upgrade.Level(), 2);
        finger.Tap("Free" + name);
        WatchAd();
        EXPECT_EQ(upgrade.Level(), 3);
        EXPECT_TRUE(Shows(GameMode::ConventToProperString(upgrade.Price())));

        TapAndWait("ShopClose");
        // Compares level 3 with level 1, so the multiplier is that of both steps together.
        EXPECT_NEAR(effect() / before, upgrade.Multiplier(), 0.001f);
        // The four levels start at 1. With one at 3 the sum is 3 + 1 + 1 + 1 = 6, which shows that
        // the other three were left alone.
        EXPECT_EQ(Stats().PlayerSpeed + Stats().HoneyConversionRate + Stats().WorkerSpeed + Stats().WorkerCapacity, 6);
    }
}

TEST_F(ShopTest, TheBadgeFollowsTheHoneyAndTheOpenShopFreezesTheGame) {
    BootWith([](GameplayStats& stats) { stats.HoneyConversionRate = 6; });
    EXPECT_EQ(Badge(), "");
    // One short of the raised price of the honey upgrade, but enough for the other three, which
    // the badge then counts.
    Stats().SetHoney(Upgrades::kHoneyConversion.Price() - 1);
    finger.Wait(1.1f);
    EXPECT_EQ(Badge(), "3");

    TapAndWait("Shop");
    EXPECT_TRUE(Shows(fmt::format("Now: {}x", Upgrades::kHoneyConversion.Multiplier())));
    EXPECT_FALSE(Finger::CanTap("BuyHoneyRate"));
    EXPECT_FALSE(Finger::CanTap("Settings"));
    EXPECT_FALSE(Shows("Swipe"));
    // The joystick, which resumes the game at a touch, lies under the backdrop.
    finger.Press({270, 800});
    EXPECT_EQ(Time::Scale(), 0);

    TapAndWait("ShopClose");
    EXPECT_TRUE(Pilot::CanSteer());
    EXPECT_TRUE(Finger::CanTap("Shop"));
}

TEST_F(ShopTest, FreeUpgradesWaitForAnAdvertisementToLoad) {
    BootWith();
    // The failure hits the load that follows the advertisement watched below, so no further free
    // upgrade is offered right after it.
    Engine::Get<LocalAdMediation>().FailNextLoads(AdFormat::Rewarded, 1);
    TapAndWait("Shop");
    finger.Tap("FreePlayerSpeed");
    WatchAd();
    EXPECT_FALSE(Finger::CanTap("FreeHoneyRate"));

    TapAndWait("ShopClose");
    // The shop is closed first and ten seconds pass in the running game, in which another
    // advertisement can load.
    finger.Wait(10);
    TapAndWait("Shop");
    EXPECT_TRUE(Finger::CanTap("FreeHoneyRate"));
}

TEST_F(ShopTest, TheAutomaticPlayerBuysUpgrades) {
    BootWith([](GameplayStats& stats) { stats._honey = 5000; });
    AutoPlayer(finger).Play(240);
    EXPECT_GT(Stats().PlayerSpeed, 1);
    EXPECT_GT(Stats().HoneyConversionRate, 1);
}

}  // namespace
