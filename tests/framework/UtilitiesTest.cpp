/*
 * Tries the small helpers of the framework, from time texts, list access, random draws and number
 * conversion to component search, a ticking base class and asset loaders. Pure functions are
 * compared with worked values. Those that need an engine run on scene objects, with time moved on
 * by steps, and their logged errors are collected and compared.
 */
#include <set>

#include "framework/core/CubicFunction.h"
#include "framework/core/TimerFormat.h"
#include "framework/core/Utils.h"
#include "framework/core/WithTickingCoroutine.h"
#include "platform/assets/Addressables.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

namespace {

using namespace Tolvex;
using testing::ElementsAre;
using testing::IsEmpty;
using Utilities = EngineTest;

TEST_F(Utilities, DurationsReadInEachFormat) {
    struct Case {
        double seconds;
        // The texts stand in the order of the five calls in the loop below.
        const char *one, *bare, *brief, *full, *clock;
    };
    // 59.9996 is rounded before it is split, so it reads as a full minute and never as 60 seconds.
    // 3725 is 1 h 2 min 5 s, and the shorter forms cut off the rest without rounding up.
    const Case cases[] = {
        {0, "0s", "0m 0s", "00m 00s", "00h 00m 00s", "00:00"},
        {59, "59s", "0m 59s", "00m 59s", "00h 00m 59s", "00:59"},
        {59.9996, "1m", "1m 0s", "01m 00s", "00h 01m 00s", "01:00"},
        {3725, "1h", "1h 2m", "01h 02m", "01h 02m 05s", "01:02:05"},
        {86400, "1d", "1d 0h", "01d 00h", "01d 00h 00m 00s", "01:00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimerFormat::OneDigitTime(c.seconds), c.one);
        EXPECT_EQ(TimerFormat::ShortTime_ZeroesFree(c.seconds), c.bare);
        EXPECT_EQ(TimerFormat::ShortTime(c.seconds), c.brief);
        EXPECT_EQ(TimerFormat::LongTime(c.seconds), c.full);
        EXPECT_EQ(TimerFormat::TimeWithoutLocale(c.seconds), c.clock);
    }
}

TEST_F(Utilities, ListsAnswerTheDefaultOutOfRange) {
    const std::vector<int> list{4, 5};
    EXPECT_EQ(ExtensionMethods::GetSafe(list, -1), 0);
    EXPECT_EQ(ExtensionMethods::GetSafe(list, 1), 5);
    EXPECT_EQ(ExtensionMethods::GetSafe(list, 2), 0);
    EXPECT_EQ(Utils::GetRandomFromList(std::vector<std::string>{}), "");
    EXPECT_EQ(Utils::ListToString(list), "( 4\t5\t )");
    // Empty optionals and null pointers are left out, with their tabs, and pointers print what
    // they point to.
    EXPECT_EQ(Utils::ListToString(std::vector<std::optional<int>>{std::nullopt, 7}), "( 7\t )");
    EXPECT_EQ(Utils::ListToString(std::vector<const int*>{nullptr, &list[1]}), "( 5\t )");
}

TEST_F(Utilities, RandomNumbersKeepToTheirRanges) {
    std::set<int> near;
    // With even draws, 200 tries miss a given one of five values with a chance of 0.8^200, about
    // 4e-20, so the full set can be expected.
    for (int i = 0; i < 200; ++i) near.insert(ExtensionMethods::RandomNear(1, 5));
    EXPECT_THAT(near, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(ExtensionMethods::RandomNear(0, 1), 1);

    // The upper bound is excluded: 3 to 7 offers four numbers, so asking for five gives an empty
    // list.
    EXPECT_THAT(ExtensionMethods::RndNums(3, 7, 4), ElementsAre(3, 4, 5, 6));
    EXPECT_THAT(ExtensionMethods::RndNums(3, 7, 5), IsEmpty());
    const std::vector<int> drawn = ExtensionMethods::RndNums(10, 300, 250);
    EXPECT_THAT(drawn, testing::Each(testing::AllOf(testing::Ge(10), testing::Lt(300))));
    EXPECT_EQ(drawn.size(), 250u);
    // A set drops repeats, so 250 entries here mean that no number was drawn twice.
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 250u);
}

TEST_F(Utilities, NumbersConvert) {
    // Angle runs clockwise from straight up, while Rotate below turns anticlockwise: (1, 0) by 90
    // degrees points up.
    for (const auto& [vector, degrees] : {std::pair{Vec2(0, 1), 0}, {{1, 0}, 90}, {{0, -1}, 180}, {{-1, 0}, 270}}) {
        EXPECT_NEAR(ExtensionMethods::Angle(vector), degrees, 1e-3);
    }
    EXPECT_NEAR(ExtensionMethods::Rotate({1, 0}, 90).y, 1, 1e-5);
    // The fraction is cut off, not rounded: 25.6 gives 25.
    EXPECT_EQ(ExtensionMethods::ToPercent(0.256f, true), "25%");
    // 3 lies one and a half times along 0 to 2, so 10 + 1.5 * 10 = 25; clamping stops at 20.
    EXPECT_EQ(Utils::Remap(3, {0, 2}, {10, 20}, false), 25);
    EXPECT_EQ(Utils::Remap(3, {0, 2}, {10, 20}, true), 20);
    // The coefficients go from the highest power down: 1000 + 200 + 30 + 4.
    EXPECT_EQ((CubicFunction{1, 2, 3, 4}.Value(10)), 1234);
    // Only the low 16 bits of the key reach a character, so 0x10001 acts as 1 and flips the last
    // bit of each.
    EXPECT_EQ(Utils::XorEncryption(u"aё", 0x10001), u"`ѐ");
}

TEST_F(Utilities, ComponentsAreCollectedDepthFirstAlsoFromInactiveObjects) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& branch = root.AddChild("Branch");
    Image& last = root.AddChild("Last").Add<Image>();
    // Made after the image on Last but found before it, since the search finishes Branch first.
    Image& deep = branch.AddChild("Deep").Add<Image>();
    branch.SetActive(false);
    std::vector<Image*> found;
    Utils::FindAllComponents(&root, found);
    EXPECT_THAT(found, ElementsAre(&deep, &last));
}

struct Ticker final : WithTickingCoroutine {
    void TickRoutine() override { ++ticks; }
    int ticks = 0;
};

TEST_F(Utilities, ATickerStartsOnceAndKeepsItsPeriod) {
    auto& ticker = SceneObject::Create("Ticker").Add<Ticker>();
    ticker.ToggleTickCoroutine(true, 0.5f);
    ticker.TickDeltaTimeInSec = 0.1f;
    // This call is refused, and neither it nor the changed field alters the running period: at 0.1
    // s, ticks would have come within the next 0.4 s.
    ticker.ToggleTickCoroutine(true);
    EXPECT_THAT(TakeErrors(), ElementsAre("Coroutine is already running!"));
    Pass(0.4f);
    EXPECT_EQ(ticker.ticks, 0);
    Pass(1.4f);
    EXPECT_EQ(ticker.ticks, 2);
    ticker.ToggleTickCoroutine(false);
    Pass(2);
    EXPECT_EQ(ticker.ticks, 2);
}

TEST_F(Utilities, LoadersChangeNothingWhenTheLoadFails) {
    SceneObject& object = SceneObject::Create("Holder");
    auto& image = object.Add<Image>();
    image.Run(ExtensionMethods::LoadSprite(image, "icons/honey"));
    Step(3);
    const Sprite* loaded = image.GetSprite();
    EXPECT_NE(loaded, nullptr);
    // An address without an asset must leave the sprite that is already shown.
    ExtensionMethods::LoadSpriteAsync(image, "icons/nothing");
    image.Run(Utils::LoadConfigPrefab(object));
    Step(3);
    EXPECT_EQ(image.GetSprite(), loaded);
    EXPECT_THAT(TakeErrors(), testing::Contains("Unable to load Confgis!"));

    // The same call failed before this registration and succeeds after it, adding the prefab
    // beneath the holder.
    Addressables::Register(std::string(Utils::kConfigPrefabAddress), {"Configs", [](SceneObject&) {}});
    image.Run(Utils::LoadConfigPrefab(object));
    Step(3);
    EXPECT_NE(ExtensionMethods::FindTransform(object.GetTransform(), "Configs"), nullptr);
}

TEST_F(Utilities, TheConfiguredPagesOpenInTheBrowser) {
    std::vector<std::string> opened;
    engine->GetOutside().openInBrowser = [&](const std::string& address) { opened.push_back(address); };
    Utils::OpenGameStoreUrl();
    Utils::OpenTermsAndPrivacyUrl();
    Utils::OpenInstagramUrl();
    // Only the number of different addresses is checked, so two pages that share one would fail.
    EXPECT_EQ(std::set(opened.begin(), opened.end()).size(), 3u);
}

}  // namespace
