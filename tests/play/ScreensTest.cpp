/*
 * Takes the game through its screens, from loading to the end of a world, and checks at chosen
 * stops that everything shown can be read and touched. Each test boots from a prepared save, flies
 * or taps its way to a screen, and has that stop inspected, either at once or after a certain
 * button can be tapped. The whole tour runs once for each device listed at the end, whose language
 * and screen size go into the outside world before any boot. Stops within a test build on the
 * state that earlier ones left, so their order matters.
 */
#include <cstdlib>

#include <fmt/format.h>

#include "platform/device/Screenshot.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScreenQuery.h"
#include "play/PlayTest.h"
#include "progression/offers/OffersManager.h"
#include "progression/screens/SingletoneScreenMessage.h"
#include "progression/tutorials/EnchantTutorial.h"
#include "progression/tutorials/MergeTutorial.h"
#include "scenes/GameScenes.h"
#include "scenes/level/Level.h"

namespace {

using enum BeeRareType;
using enum CellState;

// The parameter of the suite: one language on one screen size.
struct Device {
    std::string language;
    int width, height;

    // Gives for example "en_540x960", which ends the test's name and begins the names of its
    // pictures. GoogleTest takes only letters, digits and underscores in a parameter's name, hence
    // the underscore.
    std::string Name() const { return fmt::format("{}_{}x{}", language, width, height); }
};

// GoogleTest finds this overload by the type of its argument when it prints a parameter. Without
// it a failure would show the bytes of the struct.
void PrintTo(const Device& device, std::ostream* out) { *out << device.Name(); }

/// A tour of everything that the interface shows. With GLIMMERFEN_TEST_SHOTS it leaves a picture of each stop in that
/// folder.
class ScreensTest : public PlayTest, public testing::WithParamInterface<Device> {
protected:
    // In units of the 540x960 reference, less a little for rounding.
    static constexpr float kSmallestTouch = 59.9f;
    // Compared with the font size as it stands, while touch sizes are first divided by the canvas
    // scale.
    static constexpr float kSmallestText = 13.9f;

    // The fixture is constructed before the test body runs, so the first boot already sees this
    // language and screen.
    ScreensTest() {
        outside.language = GetParam().language;
        outside.decimalSeparator = outside.language == "ru" ? "," : ".";
        outside.screen.size = {GetParam().width, GetParam().height};
    }

    // Checks whatever is on the screen at this moment without waiting, so the caller must let
    // animations finish first. The name of the stop goes into failure messages and into the
    // picture's file name.
    void Inspect(const std::string& stop) {
        SCOPED_TRACE(stop);
        // The pointer is null when the variable is not set, and then no picture is saved but the
        // checks still run.
        if (const char* folder = std::getenv("GLIMMERFEN_TEST_SHOTS")) {
            std::filesystem::create_directories(folder);
            Screenshot::Save(fmt::format("{}/{}-{}.png", folder, GetParam().Name(), stop));
        }
        for (const ScreenQuery::Control& button : ScreenQuery::Buttons()) {
            // A list shows only a part of the icons at its edge.
            const auto* whole = button.object->Get<RectTransform>();
            // A button without a RectTransform is measured by the rectangle that the query gave.
            const Vec2 size = (whole ? whole->ScreenRect() : button.rect).Size();
            // Dividing by the canvas scale brings the size back to reference units: at a scale of
            // 2, a side of 120 counts as 60 and passes. The shorter side decides.
            EXPECT_GE(std::min(size.x, size.y) / CanvasScaler::ScaleFor(outside.screen.size), kSmallestTouch)
                << button.name;
        }
        const auto texts = ScreenQuery::Texts();
        // Without this, a screen with no text at all would pass, as the loop below would have
        // nothing to check.
        EXPECT_FALSE(texts.empty());
        for (const ScreenQuery::Text& text : texts) {
            // No text may still hold SID_, SYD_ or a literal $n.
            EXPECT_THAT(text.text, testing::Not(testing::ContainsRegex("S[IY]D_|[$]n")));
            EXPECT_FALSE(text.spills) << text.text;
            // Texts that stand in the world are exempt from the size limit, though not from the
            // two checks above.
            EXPECT_TRUE(text.inWorld || text.fontSize >= kSmallestText) << text.text << ": " << text.fontSize;
        }
    }

    /// Waits for the button that shows that the screen has come, and for the screen to settle.
    void InspectAt(std::string_view button, const std::string& stop) {
        // A failed assertion leaves this helper before the inspection, but the calling test goes
        // on with its next line.
        ASSERT_TRUE(finger.WaitUntil([&] { return Finger::CanTap(button); }, 10)) << button;
        finger.Wait(0.7f);
        Inspect(stop);
    }

    // The one status goes to both the merge and the enchant tutorial. The tests that pass
    // NotActivated then call AddCraftBot and inspect the tour that follows.
    void BootWithBees(std::vector<BeeDataPtr> bees, TutorialStatus tutorials = TutorialStatus::Finished) {
        BootWith([&](GameplayStats& stats) {
            stats.BeesData = bees;
            stats.SetCrystals(888'880);
            stats.MergeTutorialStatus = stats.EnchantTutorialStatus = tutorials;
        });
    }

    // Keeps the order of the list, on which the icon numbers in the tests rely. MakeBeeData is
    // called anew for each bee, so {{Uncommon, 2}, {Common, 2}} makes four calls.
    static std::vector<BeeDataPtr> Bees(std::initializer_list<std::pair<BeeRareType, int>> counts) {
        std::vector<BeeDataPtr> bees;
        for (auto [rarity, count] : counts)
            std::generate_n(back_inserter(bees), count, [=] { return MakeBeeData(rarity); });
        return bees;
    }

    // The loss of steering is the sign of arrival. The second after it gives the building's screen
    // time to come in.
    void FlyInto(const SceneObject& building) {
        pilot.FlyTo(building, [] { return !Pilot::CanSteer(); });
        finger.Wait(1);
    }

    // Icons are named by screen and index, so 4 on the merge screen is "MergeBee4". Each is
    // scrolled to first, since it may lie outside the visible part of the list. An index given
    // twice is tapped twice.
    void Pick(std::string_view screen, std::initializer_list<int> icons) {
        for (int index : icons) {
            const std::string icon = fmt::format("{}Bee{}", screen, index);
            finger.ScrollTo(icon);
            TapAndWait(icon);
        }
    }
};

TEST_P(ScreensTest, TheFieldWithItsMessagesShopAndSettings) {
    // Boot returns only when the loading screen has gone, too late for the first stop, so the
    // scenes are started by hand here.
    Restart();
    AddGameScenes(*engine);
    Step(3);
    Inspect("loading");
    WaitForLevel();
    finger.Wait(0.6f);
    Inspect("start");

    auto& messages = SingletoneScreenMessage::I();
    finger.Wait(8);
    messages.ShowMessage_OutOfFlowers();
    finger.Wait(0.5f);
    // Sent half a second after the first message, so that both are up when the stop is inspected.
    messages.ShowMessage_YouGot(Divine);
    finger.Wait(0.5f);
    Inspect("messages");
    auto lines = ScreenQuery::Texts();
    // Keeps just the lines that belong to the message screen, so that other texts of the field do
    // not count.
    std::erase_if(lines, [&](auto& text) { return !text.label->GetObject().IsWithin(messages.GetObject()); });
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_GT(lines[0].rect.min.y, lines[1].rect.max.y) << "One message lies on the other";

    BootWith([](GameplayStats& stats) {
        stats.BeesData = Bees({{Epic, 1}, {Rare, 2}, {Common, 3}});
        stats.SetCrystals(888'880);
    });
    ClearWayTo(3);
    for (auto [row, position] : {std::pair(3, 5), std::pair(4, 6), std::pair(4, 7)}) MakeCell(row, position, Egg);
    pilot.FlyTo(CellAt(3, 6));
    Stats().SetHoney(0);
    finger.Wait(0.8f);
    Inspect("eggs");

    pilot.FlyTo(CellAt(0, 6));
    Stats().SetHoney(250);
    TapAndWait("Shop");
    InspectAt("ShopClose", "shop");
    TapAndWait("ShopClose");
    TapAndWait("Settings");
    // One switch is flipped before the stop, so the picture does not show the settings untouched.
    TapAndWait("Vibration");
    InspectAt("SettingsClose", "settings");
}

TEST_P(ScreensTest, TheOffers) {
    BootWith([](GameplayStats& stats) {
        stats.SumCostCounter = 888'880;
        stats.OpenedCellCount = 3;
    });
    ClearWayTo(8);
    const std::pair<CellState, std::string> panels[] = {{OfferHoneyX3, "TripleHoney"},
                                                        {OfferGoldenFlower, "GoldenFlowers"},
                                                        {OfferSuperBee, "SuperBee"},
                                                        {OfferChest, "Chest"},
                                                        {UnactivePortableBeeBase, "SecondBase"}};
    // The markers go into rows 2 to 6 in the order of the list: TripleHoney in row 2, Chest in row
    // 5, SecondBase in row 6.
    for (int row = 2; const auto& [marker, name] : panels) {
        pilot.FlyTo(MakeCell(row++, 6, marker));
        InspectAt(name + "Decline", "panel-" + name);
        TapAndWait(name + "Decline");
    }

    PutPlayerAt(Places::kPlayerStart - 2.0f * kForward);
    // Empties the cells of the panels shown above. The chest in row 5 is the one put up again, to
    // be seen together with the other offers.
    for (int row : {2, 3, 4, 6}) MakeCell(row, 6, Opened);
    MakeCell(5, 6, OfferChest);
    OffersManager& offers = OffersManager::I();
    offers.HoneyX3Appear();
    offers.GoldenFlowersAppear();
    offers.SuperBeeAppear();
    finger.Wait(1);
    TapAndWait("TripleHoneyOffer");
    InspectAt("AdClose", "advertisement");
    WatchAd();
    InspectAt("SuperBeeOffer", "offers");
}

TEST_P(ScreensTest, TheMergeScreen) {
    BootWithBees(Bees({{Uncommon, 2}, {Common, 2}}), TutorialStatus::NotActivated);
    GameMode::I().AddCraftBot(Common);
    finger.Wait(3.5f);
    Inspect("merge-tour");
    finger.Wait(5);
    FlyInto(*GameMode::I().MergeTutorial->MergeBuilding);
    Inspect("merge-first-hand");
    // The save holds four bees, with indices 0 to 3, so index 4 is there only once a fifth has
    // joined after AddCraftBot.
    Pick("Merge", {4, 3, 2, 3, 4});
    InspectAt("MergeForCrystals", "merge-last-hand");

    BootWithBees(Bees({{Enchanted, 3}, {Divine, 1}, {Mythical, 3}, {Legendary, 1}, {Epic, 1}, {Rare, 1}}));
    FlyInto(*GameMode::I().MergeTutorial->MergeBuilding);
    Inspect("merge-empty");
    Pick("Merge", {0, 1, 2});
    Inspect("merge-highest");
    // Enchanted bees have the indices 0 to 2 and Mythical ones 4 to 6. The first three are tapped
    // a second time before the Mythical three are picked.
    Pick("Merge", {0, 1, 2, 4, 5, 6});
    Inspect("merge-ready");
    finger.Tap("MergeForCrystals");
    InspectAt("MergeResultOk", "merge-result");
    finger.Tap("MergeResultOk");
    InspectAt("UpgradeDecline", "merge-upgrade");
}

TEST_P(ScreensTest, TheEnchantScreen) {
    BootWithBees({}, TutorialStatus::NotActivated);
    GameMode::I().AddCraftBot(Epic);
    finger.Wait(3.5f);
    Inspect("enchant-tour");
    finger.Wait(5);
    FlyInto(*GameMode::I().EnchantTutorial->EnchantBuilding);
    Inspect("enchant-first-hand");
    Pick("Enchant", {0});
    InspectAt("EnchantForCrystals", "enchant-last-hand");

    // Every enchantment once, in pairs, which leave each the least room.
    constexpr int kKinds = 11, kBees = (kKinds + 1) / 2;
    std::vector<BeeDataPtr> bees;
    for (int i = 0; i < kBees; ++i) {
        // With 11 kinds there are (11 + 1) / 2 = 6 bees. One kind counts down from 11 and the
        // other up from 1: bee 0 has 11 and 1, bee 4 has 7 and 5, and they meet at 6 in bee 5.
        const BeeData bee{Divine, static_cast<Enchantment>(kKinds - i), 5, static_cast<Enchantment>(1 + i), 5};
        bees.push_back(std::make_shared<BeeData>(bee));
    }
    BootWithBees(bees);
    FlyInto(*GameMode::I().EnchantTutorial->EnchantBuilding);
    for (int i = 0; i < kBees; ++i) {
        Pick("Enchant", {i});
        Inspect(fmt::format("enchant-bee-{}", i));
    }
    finger.Tap("EnchantForCrystals");
    InspectAt("EnchantResultOk", "enchant-result");
    finger.Tap("EnchantResultOk");
    InspectAt("EnchantUndo", "enchant-undo");
}

TEST_P(ScreensTest, TheEndOfAWorld) {
    BootWithBees(Bees({{Rare, 3}, {Uncommon, 12}, {Common, 24}}));
    GameMode::I().GameEnd();
    // Each entry is the button to wait for and the name of the stop; tapping the button leads to
    // the next entry. Going back from the question returns to the offer, so "bonus-offer" comes
    // twice and both pictures share a file name.
    const std::pair<std::string_view, std::string> stops[] = {
        {"BonusDecline", "bonus-offer"}, {"BonusBack", "bonus-question"}, {"BonusForCrystals", "bonus-offer"},
        {"BonusBeeOk", "bonus-bee"},     {"NextWorld", "world-complete"}, {"RateUsDecline", "rate-us"}};
    for (const auto& [button, stop] : stops) {
        InspectAt(button, stop);
        finger.Tap(button);
    }
}

// The empty prefix gives names such as ScreensTest.TheOffers/en_540x960. GoogleTest needs these to
// be unique, so two devices may share a language but not the size as well.
INSTANTIATE_TEST_SUITE_P(, ScreensTest,
                         testing::Values(Device{"en", 540, 960}, Device{"ru", 405, 945}, Device{"ru", 720, 960},
                                         Device{"en", 1280, 720}),
                         [](const auto& info) { return info.param.Name(); });

}  // namespace
