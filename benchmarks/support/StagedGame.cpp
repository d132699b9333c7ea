/*
 * Sets up a real game in a temporary folder, with a prepared save, a fixed seed and a quiet
 * network, and drives it step by step for the benchmarks. The constructor returns only when the
 * level is playable, and the other methods bring the world into a known state from there. Errors
 * that the game logs are kept by the log sink and thrown by the next Step, so a broken game does
 * not pass for a measured one.
 */
#include "benchmarks/support/StagedGame.h"

#include "framework/ui/UILoaderBetween.h"
#include "platform/core/Time.h"
#include "platform/device/Desktop.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "playtest/QuietNetwork.h"
#include "scenes/GameScenes.h"
#include "world/bees/AgentMover.h"
#include "world/field/Cell.h"
#include "world/field/Field.h"
#include "world/level/GameMode.h"
#include "world/records/GameplayStats.h"
#include "world/records/Options.h"

namespace {

/// How long a flush takes is the disk's affair.
class UnflushedDisk final : public Disk {
    void Flush(const Path&) override {}
    void FlushFolder(const Path&) override {}
};

std::filesystem::path MakeTemporaryFolder() {
    // mkdtemp writes the folder's final name over the six X's, so it needs a string that it may
    // change.
    std::string pattern = std::filesystem::temp_directory_path() / "glimmerfen-benchmark-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder");
    return pattern;
}

GameplayStats OwnerOf(int bots) {
    constexpr Enchantment kEnchantments[] = {Enchantment::Agility, Enchantment::Loot_Bonus, Enchantment::Team_Agility,
                                             Enchantment::Super_Fast};
    GameplayStats stats = GameplayStats::NewGame();
    stats.FirstTutorial = true;
    stats.SetCrystals(1e6f);
    stats.MergeTutorialStatus = stats.EnchantTutorialStatus = TutorialStatus::Finished;
    for (int i = 0; i < bots; ++i) {
        // Spreads the bees evenly over the rarities, from the highest index down to 0 for the last
        // bee. With no bots the loop does not run, so nothing is divided by zero.
        BeeData& bee = *stats.BeesData.emplace_back(MakeBeeData(RarityAt((bots - 1 - i) * kRarityCount / bots)));
        // The first third is enchanted, the four kinds taking turns: of 50 bots 16 are, four with
        // each kind.
        if (i < bots / 3) bee.Enchantment1 = kEnchantments[i % std::size(kEnchantments)];
    }
    return stats;
}

}  // namespace

StagedGame::StagedGame(int bots) : dataFolder(MakeTemporaryFolder()) {
    // Set before the engine is made, so that errors during the start are caught as well. A later
    // error replaces an earlier one.
    outerSink = Log::SetSink([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) error = line;
    });
    Outside outside{.assetFolder = Desktop::AssetFolder(),
                    .dataFolder = dataFolder,
                    .seed = 1,
                    .network = std::make_shared<QuietNetwork>(),
                    .files = std::make_shared<UnflushedDisk>()};
    // The game's date is the moment of construction plus Time::RealNow, so 1.5 seconds there move
    // it by 1500 ms.
    outside.utcNow = [start = std::chrono::system_clock::now()] {
        return start + std::chrono::milliseconds(std::llround(Time::RealNow() * 1000));
    };
    engine = std::make_unique<Engine>(std::move(outside));

    // The save must be written before the scenes are added, as the level starts from it.
    SaveFile().Put("Option", Options::Defaults()).Put("Level", OwnerOf(bots)).Commit();
    AddGameScenes(*engine);
    WaitForLevel();
}

StagedGame::~StagedGame() {
    // The engine goes first, while its folder and the sink, which points to this object, still
    // exist. The folder goes last, and a failure to delete it is ignored because a destructor must
    // not throw.
    engine.reset();
    Log::SetSink(outerSink);
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

void StagedGame::Step() {
    if (!error.empty()) throw std::runtime_error("The game logged an error: " + error);
    engine->Step(Finger::kFrameSeconds);
}

void StagedGame::WaitForLevel() {
    // There may be no GameMode between two scenes, so its existence is asked first.
    const auto playable = [] { return GameMode::Exist() && !GameMode::I().LoadingScreen->GetObject().Active(); };
    if (!finger.WaitUntil(playable, 10)) throw std::runtime_error("The level did not start");
}

void StagedGame::OpenWholeField() {
    constexpr float kSpreadingSeconds = 40;
    // Every cell is brought to zero health before the field is told to open, and 40 seconds of
    // play follow for the opening to spread.
    for (const auto& row : Field::Instance->CellsRow) {
        for (const Ref<Cell>& cell : row) cell->SetHealth(0);
    }
    Field::Instance->OpenAllCells();
    finger.Wait(kSpreadingSeconds);
}

void StagedGame::GoToMiddleOfField() {
    Cell& cell = *Field::Instance->ReturnCell(Field::kLastRow / 2 - 1, 5);
    cell.SetCurrentCellState(CellState::Flower);
    Transform& player = GameMode::I().PlayerMover->GetTransform();
    const Vec3 place = cell.GetTransform().Position();
    // Only x and z come from the cell. The player keeps its own height.
    player.SetPosition({place.x, player.Position().y, place.z});
    finger.Wait(3);
}

void StagedGame::LeaveWorld() {
    Preferences::SetInt("RateUs", 1);
    GameMode::I().GameEnd();
    finger.WaitUntil([] { return GameMode::I().GameEnded; }, 10);
    // The old world may still stand when this returns. Callers hold a reference to its GameMode
    // and step until that is gone.
    GameMode::I().LoadNextLevel();
}
