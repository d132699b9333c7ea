/*
 * Gives the play tests their common ground: booting the game from a prepared save, arranging the
 * field, reading state and sitting through advertisements. `BootWith` writes the save and hands
 * over to `Boot`, which starts the engine afresh and returns once the level can be played.
 * References to cells or other level objects last only until the next boot.
 */
#include "play/PlayTest.h"

#include <fstream>

#include "framework/ui/UILoaderBetween.h"
#include "platform/storage/SaveFile.h"
#include "platform/ui/ScreenQuery.h"
#include "playtest/QuietNetwork.h"
#include "playtest/Routes.h"
#include "scenes/GameScenes.h"
#include "world/bees/AgentMover.h"
#include "world/bees/BeeBase.h"
#include "world/records/Options.h"
#include "world/state/SingletoneBalanceSheet.h"

PlayTest::PlayTest() {
    outside.network = std::make_shared<QuietNetwork>();
    // Bees are named after the moment of their birth, so the calendar has to move with the frames.
    outside.utcNow = [this] { return utcNow + std::chrono::milliseconds(std::llround(Time::RealNow() * 1000)); };
}

void PlayTest::Boot() {
    // A press still held from the last run must not reach the new one.
    finger.Release();
    // What a new process would start with.
    Cell::SpawnGolden = false;
    BeeBase::ConventHoneyMultiplayer = 1;

    Restart();
    AddGameScenes(*engine);
    WaitForLevel();
}

void PlayTest::BootWith(const std::function<void(GameplayStats&)>& prepare) {
    GameplayStats stats = GameplayStats::NewGame();
    // The tutorials are done by default. `prepare` runs afterwards, so a test can override this.
    stats.FirstTutorial = true;
    stats.MergeTutorialStatus = stats.EnchantTutorialStatus = TutorialStatus::Finished;
    if (prepare) prepare(stats);
    SaveFile().Put("Option", Options::Defaults()).Put("Level", stats).Commit();
    Boot();
}

void PlayTest::QuitAndBoot() {
    // `Quit` gives the game its chance to save; `Boot` alone acts like a crash.
    engine->Quit();
    Boot();
}

void PlayTest::WaitForLevel() {
    const auto playable = [] { return GameMode::Exist() && !GameMode::I().LoadingScreen->GetObject().Active(); };
    // An exception ends the whole test, where an ASSERT would only leave this helper.
    if (!finger.WaitUntil(playable, 10)) throw std::runtime_error("The level did not start");
}

Cell& PlayTest::CellAt(int row, int position) { return *Ref<Cell>(Field::Instance->ReturnCell(row, position)); }

std::vector<BeeRareType> PlayTest::Roster() {
    std::vector<BeeRareType> rarities;
    for (const BeeDataPtr& bee : Stats().BeesData) rarities.push_back(bee->BeeLevel);
    return rarities;
}

GameplayStats PlayTest::Saved() {
    GameplayStats stats;
    // Reads the file, not the running game, so it shows what a restart would find.
    EXPECT_EQ(SaveFile().Load("Level", stats), SaveFile::Outcome::Loaded);
    return stats;
}

Cell& PlayTest::MakeCell(int row, int position, CellState state) {
    Cell& cell = CellAt(row, position);
    // The surroundings are opened up first, then the cell's health is used up before it takes its
    // new state.
    Field::Instance->MakeAvalableCellAround(cell);
    cell.SetHealth(0);
    cell.SetCurrentCellState(state);
    return cell;
}

void PlayTest::ClearWayTo(int row) {
    constexpr int kMiddle = 6;
    // Starts at row 2, so a smaller row opens nothing.
    for (int r = 2; r <= row; ++r) MakeCell(r, kMiddle, CellState::Opened);
}

void PlayTest::PutPlayerAt(Vec3 position) {
    Transform& player = GameMode::I().PlayerMover->GetTransform();
    // Keeps the height and moves the bee only across the field.
    player.SetPosition({position.x, player.Position().y, position.z});
}

float PlayTest::DearestCell() {
    float dearest = 0;
    for (const Cell* cell : Routes::AllCells()) {
        dearest = std::max(dearest, SingletoneBalanceSheet::I().GetHealthForCell(cell->CurrentCellInfo.Level));
    }
    return dearest;
}

bool PlayTest::Shows(std::string_view part) {
    return std::ranges::any_of(ScreenQuery::Texts(), [&](auto& text) { return text.text.find(part) != part.npos; });
}

int PlayTest::TimesReported(std::string_view text) const {
    std::ifstream journal(outside.dataFolder / "analytics/events.jsonl");
    int times = 0;
    // Counts lines, not occurrences, and gives 0 when there is no journal yet.
    for (std::string line; std::getline(journal, line);) times += line.find(text) != line.npos;
    return times;
}

void PlayTest::TapAndWait(std::string_view button) {
    finger.Tap(button);
    finger.Wait(0.6f);
}

void PlayTest::WatchAd() {
    constexpr float kAdSeconds = 5;
    ASSERT_TRUE(finger.WaitUntil([this] { return engine->Overlay(); }, 1)) << "No advertisement is showing";
    // Half a second past the full length, so that the reward has been earned.
    finger.Wait(kAdSeconds + 0.5f);
    // After its full length the advertisement may be gone already or wait to be closed.
    if (engine->Overlay()) finger.Tap("AdClose");
    ASSERT_TRUE(finger.WaitUntil([this] { return !engine->Overlay(); }, 1));
    finger.Wait(0.1f);
}

void PlayTest::CloseAdEarly() {
    // Closes at the first chance, within two seconds and so before the five that `WatchAd` sits
    // through.
    ASSERT_TRUE(finger.WaitUntil([] { return Finger::CanTap("AdClose"); }, 2)) << "No advertisement is showing";
    finger.Tap("AdClose");
    ASSERT_TRUE(finger.WaitUntil([this] { return !engine->Overlay(); }, 1));
    finger.Wait(0.1f);
}
