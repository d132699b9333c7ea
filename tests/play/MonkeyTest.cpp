/*
 * Lets a random player loose on the whole game and checks after every frame that its state still
 * makes sense. Each stretch of random play is followed either by the automatic player, which must
 * be able to earn and act from there, or by a restart. The frame checks hang on the finger's
 * `Stepped` event, subscribed once in `Start`, and carry on across restarts. The test's own
 * choices come from the seed, so a failing seed can be run again.
 */
#include "playtest/Monkey.h"

#include <set>

#include <fmt/ranges.h>

#include "platform/ui/ScreenQuery.h"
#include "play/PlayTest.h"
#include "playtest/AutoPlayer.h"
#include "progression/modify/CrystalPrice.h"
#include "support/Rounds.h"
#include "support/Seeds.h"
#include "world/bees/BeeStats.h"

namespace {

// Describes the moment of a failure, as a random run has no other script to look up.
std::string Whereabouts() {
    std::vector<std::string> buttons, texts;
    for (const auto& button : ScreenQuery::Buttons()) buttons.push_back(button.name);
    for (const auto& text : ScreenQuery::Texts()) texts.push_back(text.text);
    const Vec3 bee = Pilot::BeePosition();
    return fmt::format("at ({}, {}), time scale {}, with the buttons {} and the texts {}", bee.x, bee.z, Time::Scale(),
                       buttons, texts);
}

/// Odd seeds start as a new player, even ones from a rich save. A round is a minute of game time.
class MonkeyTest : public PlayTest, public testing::WithParamInterface<int> {
protected:
    void Start() {
        const Vec2 screens[] = {{540, 960}, {405, 945}, {720, 960}, {1280, 720}};
        outside.seed = GetParam();
        // The upper bound of a whole-number range is excluded; otherwise this could read past the
        // last size.
        outside.screen.size = screens[random.Range(0, std::ssize(screens))];
        outside.language = random.Range(0, 2) == 0 ? "en" : "ru";
        if (GetParam() % 2 == 1) {
            Boot();
        } else {
            BootWith([this](GameplayStats& stats) { Enrich(stats); });
            // Only after the boot, because the dearest cell is looked up in the loaded level.
            Endow();
        }
        finger.Stepped.Subscribe([this] { AfterFrame(); });
    }

    void Enrich(GameplayStats& stats) {
        stats._world = random.Range(1, 5);
        stats.PlayerSpeed = random.Range(1, 15);
        stats.MergeTutorialStatus = static_cast<TutorialStatus>(random.Range(0, 3));
        stats.EnchantTutorialStatus = static_cast<TutorialStatus>(random.Range(0, 3));
        for (int rarity = kRarityCount - 1; rarity >= 0; --rarity) {
            // One to four bees of every rarity, highest first.
            for (int i = random.Range(1, 5); i > 0; --i) stats.BeesData.push_back(MakeBeeData(RarityAt(rarity)));
        }
    }

    /// A few to a few hundred times the world's dearest prices. Amounts are floats, as the game keeps them, so far
    /// beyond the prices every deposit and every payment would round away.
    void Endow() {
        const auto plenty = [this] { return std::pow(10.0f, random.Range(0.5f, 2.5f)); };
        Stats().SetHoney(plenty() * DearestCell());
        Stats().SetCrystals(plenty() * CrystalPrice(BeeRareType::Divine));
    }

    /// Throws at the first fault, so that the log ends where it happened.
    void Require(bool sound, std::string_view fault) const {
        if (!sound) throw std::runtime_error(fmt::format("{} after {:.2f} game seconds", fault, gameSeconds));
    }

    void AfterFrame() {
        constexpr int kFramesBetweenPauses = 900;
        gameSeconds += Time::Delta();
        // On average one frame in 900 sees the app leave and return at once.
        if (random.Range(0, kFramesBetweenPauses) == 0) {
            engine->SetPaused(true);
            engine->SetPaused(false);
        }
        // Agreeing to rate the game ends with this on a device without a store.
        for (const std::string& error : TakeErrors()) Require(error == "StoreNotFound", error);
        // Between levels there is no game mode to inspect, though logged errors have been checked
        // by then.
        if (!GameMode::Exist()) return;

        for (float amount : {Stats().Honey(), Stats().Pollen(), Stats().Crystals()}) {
            Require(std::isfinite(amount) && amount >= 0, "A currency is negative or no number");
        }
        // The scene may lag behind the roster while time stands still or once the portal has been
        // entered, so the two are not compared then.
        if (Time::Delta() > 0 && !GameMode::I().PortalEntered()) CheckSceneBees();
    }

    // Size alone would miss a swapped bee, and the lookup alone would miss a surplus one in the
    // scene.
    void CheckSceneBees() const {
        const GameMode& mode = GameMode::I();
        Require(mode.AllBeesScene.size() == Stats().BeesData.size(), "The scene and the roster differ in size");
        for (const BeeDataPtr& bee : Stats().BeesData) Require(mode.FindSceneBee(bee), "A bee is not in the scene");
    }

    /// The automatic player takes over, wherever the monkey has left off.
    void ExpectToGoOnEarning() {
        constexpr float kPatienceSeconds = 300;
        bool earned = false, acted = false;
        float honey = Stats().Honey();
        const float cells = Stats().OpenedCellCount;
        const Subscription unloading = BeeStats::OnPlayerAndBaseCollide.Subscribe([&] { acted = true; });
        const auto goesOn = [&] {
            // Compares with the previous look, not with the start, so spending does not hide
            // income: 100, then 40 after a purchase, then 45 counts as earned.
            earned |= std::exchange(honey, Stats().Honey()) < Stats().Honey();
            // Unloading at the base or a changed number of opened cells counts as acting. Both
            // flags stay set once raised, while steering must be possible at the very end.
            acted |= Stats().OpenedCellCount != cells;
            return earned && acted && Pilot::CanSteer();
        };
        AutoPlayer(finger).Play(kPatienceSeconds, goesOn);
        // The handler writes to a local variable, so it must be gone before this method returns.
        BeeStats::OnPlayerAndBaseCollide.Unsubscribe(unloading);
        Require(goesOn(), "The player gets nowhere " + Whereabouts());
    }

    void QuitAndExpectNothingLost() {
        const auto possessions = [] {
            // A multiset ignores the order in which bees are loaded but still counts equal ones.
            std::multiset<std::tuple<BeeRareType, Enchantment, Enchantment>> bees;
            for (const auto& bee : Stats().BeesData) bees.emplace(bee->BeeLevel, bee->Enchantment1, bee->Enchantment2);
            return std::tuple(Stats().World(), Stats().Crystals(), Field::Instance->ReturnClosedCells(), bees);
        };
        const auto before = possessions();
        const float honey = Stats().Honey();
        QuitAndBoot();
        EXPECT_EQ(possessions(), before);
        // Honey may have grown by the time the level is up again, so only a loss is an error.
        EXPECT_GE(Stats().Honey(), honey);
    }

    // The shift gives this source another seed than the monkey, which receives the bare parameter.
    RandomSource random{static_cast<std::uint64_t>(GetParam()) << 32};
    double gameSeconds = 0;
};

TEST_P(MonkeyTest, BreaksNothingAndLeavesAGameThatCanBePlayed) {
    Start();
    Monkey monkey(finger, GetParam());
    const int firstWorld = Stats().World();
    int restarts = 0;
    // Stops at the first failed EXPECT, which unlike `Require` does not throw.
    for (double left = 60.0 * Rounds(4); left > 0 && !HasFailure();) {
        const double before = gameSeconds;
        monkey.Play(random.Range(10.0f, 90.0f));
        // Only the monkey's own time is counted, not that of the automatic player.
        left -= gameSeconds - before;

        // 0 quits, 1 crashes, 2 to 5 play on. The last stretch always ends with the automatic
        // player, whatever was drawn.
        const int interruption = random.Range(0, 6);
        if (interruption >= 2 || left <= 0) {
            ExpectToGoOnEarning();
            continue;
        }
        // The second is a crash: nothing is saved.
        ++outside.seed;
        interruption == 0 ? QuitAndExpectNothingLost() : Boot();
        ++restarts;
    }
    fmt::print("Seed {}: {:.0f} game seconds, {} restarts, {} world changes, {} bees. Pressed: {}\n", GetParam(),
               gameSeconds, restarts, Stats().World() - firstWorld, Stats().BeesData.size(), monkey.Presses());
}

// Of the listed seeds, 1 starts as a new player, 2 and 4 from a rich save.
INSTANTIATE_TEST_SUITE_P(Seeded, MonkeyTest, testing::ValuesIn(Seeds({1, 2, 4})));

}  // namespace
