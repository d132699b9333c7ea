#include "benchmarks/Views.h"

#include "benchmarks/support/StagedGame.h"
#include "world/level/GameMode.h"

namespace {

void ThirdPerson(StagedGame& game) {
    GameMode::I().ThirdPerson();
    game.finger.Wait(1);
}

void TapWhenReady(StagedGame& game, std::string_view button) {
    game.finger.WaitUntil([&] { return Finger::CanTap(button); }, 5);
    game.finger.Tap(button);
}

void ChestPanel(StagedGame& game) { TapWhenReady(game, "ChestOffer"); }

void EndPanel(StagedGame& game) {
    GameMode::I().GameEnd();
    game.finger.WaitUntil([] { return GameMode::I().GameEnded; }, 10);
}

constexpr View kViews[] = {
    {"Hive", [](StagedGame&) {}},
    {"Field", [](StagedGame& game) { game.GoToMiddleOfField(); }},
    {"HiveThirdPerson", ThirdPerson},
    {"FieldThirdPerson", [](StagedGame& game) { ThirdPerson(game), game.GoToMiddleOfField(); }},
    {"Shop", [](StagedGame& game) { TapWhenReady(game, "Shop"); }},
    {"Settings", [](StagedGame& game) { TapWhenReady(game, "Settings"); }},
    {"Reward", ChestPanel},
    {"Advertisement", [](StagedGame& game) { ChestPanel(game), TapWhenReady(game, "ChestWatch"); }},
    {"WorldEnd", EndPanel},
    {"RateUs", [](StagedGame& game) { EndPanel(game), TapWhenReady(game, "NextWorld"); }},
};

}  // namespace

std::span<const View> AllViews() { return kViews; }
