// Whether memory stays level while the game is played, with a frame drawn now and then.

#include "benchmarks/Memory.h"

#include <malloc.h>

#include <fstream>

#include <fmt/format.h>

#include "benchmarks/OwnProcess.h"
#include "benchmarks/support/StagedGame.h"
#include "platform/core/Time.h"
#include "platform/device/Screenshot.h"
#include "playtest/AutoPlayer.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneMain.h"

namespace {

constexpr int kBots = 50;

// The kernel writes these lines as a name with its colon, spaces, a number and kB. std::stod skips
// the spaces and stops at the unit, so "VmRSS: 204800 kB" gives 204800 / 1024 = 200.
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("The system does not tell a process's memory");
}

void DrawNowAndThen(StagedGame& game) {
    constexpr int kFramesBetweenPictures = 240;
    game.finger.Stepped.Subscribe([] {
        if (Time::Frame() % kFramesBetweenPictures == 0) Screenshot::Measure();
    });
}

// The moment becomes part of the heap and resident names, so each call adds two figures. The peak
// has one name and is overwritten, which loses nothing because the kernel's high-water mark does
// not fall between the calls.
void Note(OwnProcess::Figures& figures, std::string_view moment) {
    figures[fmt::format("heap_{}_MB", moment)] = Memory::Heap();
    figures[fmt::format("resident_{}_MB", moment)] = Memory::Resident();
    figures["peak_MB"] = Memory::PeakResident();
}

const OwnProcess kWorldChanges("WorldChanges", [](const OwnProcess::Launch&) {
    StagedGame game(kBots);
    DrawNowAndThen(game);
    OwnProcess::Figures figures;
    for (int change = 1; change <= 20; ++change) {
        game.OpenWholeField();
        // This reference turns false once the old GameMode is gone. Without that wait,
        // WaitForLevel could be satisfied by the world being left, whose loading screen has long
        // been inactive.
        const Ref<GameMode> leaving = GameMode::I();
        game.LeaveWorld();
        game.finger.WaitUntil([&] { return !leaving; }, 10);
        game.WaitForLevel();
        // Noted after changes 2, 10 and 20, as heap_02_MB, heap_10_MB and heap_20_MB. The summary
        // looks up the last two by these exact names.
        if (change == 2 || change % 10 == 0) Note(figures, fmt::format("{:02}", change));
    }
    return figures;
});

const OwnProcess kAnHoursPlay("AnHoursPlay", [](const OwnProcess::Launch&) {
    // Each kind of world loads its models once, so the hour that counts begins when they have all been seen.
    constexpr int kSecondRoundBegins = 7;
    constexpr float kHour = 3600;
    StagedGame game(0);
    DrawNowAndThen(game);
    OwnProcess::Figures figures;
    AutoPlayer(game.finger).Play(3 * kHour, [] {
        return SingletoneMain::Exist() && SingletoneMain::Stats().World() >= kSecondRoundBegins;
    });
    // The world number can reach seven while that world is still loading, so the first figures
    // wait until it is playable.
    game.WaitForLevel();
    Note(figures, "before");
    AutoPlayer(game.finger).Play(kHour);
    Note(figures, "after");
    figures["worlds"] = SingletoneMain::Stats().World();
    return figures;
});

void MemoryOverWorldChanges(benchmark::State& state) { kWorldChanges.Report(state); }
BENCHMARK(MemoryOverWorldChanges)->Iterations(1)->Unit(benchmark::kSecond);

void MemoryOverAnHour(benchmark::State& state) { kAnHoursPlay.Report(state); }
BENCHMARK(MemoryOverAnHour)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

double Memory::Heap() {
    // glibc counts blocks inside its arenas in uordblks and large blocks mapped on their own in
    // hblkhd, so both are needed for the whole.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double Memory::Resident() { return StatusMegabytes("VmRSS:"); }

double Memory::PeakResident() { return StatusMegabytes("VmHWM:"); }
