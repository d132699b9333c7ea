/*
 * Lists the situations that the drawing benchmarks measure, each with the steps that bring it up
 * from a freshly started world. The steps play as a player would, by flying into buildings and
 * tapping buttons, or call the GameMode directly to change the camera or end the world. Longer
 * paths build on shorter ones, so a change to MergeScreen or EndPanel reaches every view that goes
 * through it.
 */
#include "benchmarks/Views.h"

#include <fmt/format.h>

#include "benchmarks/support/StagedGame.h"
#include "platform/scene/SceneObject.h"
#include "playtest/Pilot.h"
#include "world/level/GameMode.h"

namespace {

constexpr int kLongRoster = 200;

void ThirdPerson(StagedGame& game) {
    GameMode::I().ThirdPerson();
    game.finger.Wait(1);
}

// Lets the game run for up to 10 seconds until the button can be tapped. Throwing matters here,
// because a benchmark would otherwise measure the wrong screen without a sign.
void Await(StagedGame& game, std::string_view button) {
    if (game.finger.WaitUntil([&] { return Finger::CanTap(button); }, 10)) return;
    throw std::runtime_error(fmt::format("The button {} did not come", button));
}

void TapWhenReady(StagedGame& game, std::string_view button) {
    Await(game, button);
    game.finger.Tap(button);
}

void ChestPanel(StagedGame& game) { TapWhenReady(game, "ChestOffer"); }

// The screen's close button serves as the proof that the building has been entered and its screen
// is up.
void FlyInto(StagedGame& game, std::string_view building, std::string_view closeButton) {
    Pilot(game.finger).FlyTo(*SceneObject::Find(building));
    Await(game, closeButton);
}

/// Takes those icons of a screen's grid into its slots.
void Pick(StagedGame& game, std::string_view icon, std::initializer_list<int> indices) {
    // The waits leave a second before the first tap and after the last. An icon can lie outside
    // the visible part of the grid, so each is scrolled to before its tap; "MergeBee" and 22 name
    // the button MergeBee22.
    game.finger.Wait(1);
    for (int index : indices) {
        const std::string button = fmt::format("{}{}", icon, index);
        game.finger.ScrollTo(button);
        game.finger.Tap(button);
    }
    game.finger.Wait(1);
}

void MergeScreen(StagedGame& game) { FlyInto(game, "MergeBuilding", "MergeClose"); }

void MergeResult(StagedGame& game) {
    MergeScreen(game);
    Pick(game, "MergeBee", {22, 23, 24});
    game.finger.Tap("MergeForCrystals");
}

void EnchantScreen(StagedGame& game) { FlyInto(game, "EnchantBuilding", "EnchantClose"); }

void EnchantResult(StagedGame& game) {
    EnchantScreen(game);
    Pick(game, "EnchantBee", {10});
    game.finger.Tap("EnchantForCrystals");
}

void BonusMerge(StagedGame& game) {
    GameMode::I().GameEnd();
    Await(game, "BonusDecline");
}

void EndPanel(StagedGame& game) {
    BonusMerge(game);
    for (const char* button : {"BonusDecline", "BonusLeave"}) {
        game.finger.Wait(1);
        game.finger.Tap(button);
    }
    Await(game, "NextWorld");
}

// Each name becomes part of a benchmark's name and of the summary's keys, so it must be unique.
// The order is that of the printed rows.
constexpr View kViews[] = {
    {"Hive", [](StagedGame&) {}},
    {"Field", [](StagedGame& game) { game.GoToMiddleOfField(); }},
    {"HiveThirdPerson", ThirdPerson},
    {"FieldThirdPerson", [](StagedGame& game) { ThirdPerson(game), game.GoToMiddleOfField(); }},
    {"Shop", [](StagedGame& game) { TapWhenReady(game, "Shop"); }},
    {"ShopThirdPerson", [](StagedGame& game) { ThirdPerson(game), TapWhenReady(game, "Shop"); }},
    {"Settings", [](StagedGame& game) { TapWhenReady(game, "Settings"); }},
    {"Reward", ChestPanel},
    {"Advertisement", [](StagedGame& game) { ChestPanel(game), TapWhenReady(game, "ChestWatch"); }},
    {"Merge", MergeScreen},
    {"MergeOf200", MergeScreen, kLongRoster},
    {"MergeResult", MergeResult},
    {"Enchant", EnchantScreen},
    {"EnchantOf200", EnchantScreen, kLongRoster},
    {"EnchantResult", EnchantResult},
    {"BonusMerge", BonusMerge},
    {"WorldEnd", EndPanel},
    {"RateUs", [](StagedGame& game) { EndPanel(game), game.finger.Wait(1), game.finger.Tap("NextWorld"); }},
};

}  // namespace

std::span<const View> AllViews() { return kViews; }
