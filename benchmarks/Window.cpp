// The game in its real window, started as the shipped program starts it, on the save of an open field with 50 bots.
// Without a display the window is an invisible one.

#include <ctime>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "benchmarks/Memory.h"
#include "benchmarks/OwnProcess.h"
#include "benchmarks/Timings.h"
#include "benchmarks/support/StagedGame.h"
#include "framework/ui/UILoaderBetween.h"
#include "platform/core/Time.h"
#include "platform/device/Desktop.h"
#include "platform/device/GameWindow.h"
#include "platform/ui/CanvasGroup.h"
#include "playtest/QuietNetwork.h"
#include "scenes/GameScenes.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneSave.h"

namespace {

using Clock = std::chrono::steady_clock;
using Figures = OwnProcess::Figures;
using Launch = OwnProcess::Launch;

constexpr int kBots = 50;

/// Carries the routine that watches the game from within.
class Watcher final : public Component {};

double MillisecondsSince(Clock::time_point then) {
    return std::chrono::duration<double, std::milli>(Clock::now() - then).count();
}

// SDL copies the event into its queue, so the address of a parameter will do. Pushing is allowed
// from any thread, which the timekeeper below relies on.
void Send(SDL_Event event) { SDL_PushEvent(&event); }

/// Runs the window until `watch` has it closed.
Figures RunWindow(const Launch& launch, Routine (*watch)(Clock::time_point launched, Figures* figures)) {
    // The last argument keeps a driver that the caller has already chosen. SDL reads the variable
    // when its video starts, so this has to come before the window.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Errors go to stderr because the parent process reads stdout as figures.
    Log::SetSink([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) fmt::print(stderr, "error: {}\n", line);
    });
    Outside outside = Desktop::MakeOutside("glimmerfen");
    outside.dataFolder = launch.dataFolder;
    outside.network = std::make_shared<QuietNetwork>();
    GameWindow window("Glimmerfen");
    // The engine is told the size of the real window, so the window has to exist first. It is also
    // destroyed after the engine.
    outside.screen.size = window.Size();
    Engine engine(std::move(outside));
    AddGameScenes(engine);

    Figures figures;
    SceneObject& watcher = SceneObject::Create("Watcher");
    // The watching routine has to survive the change of scenes while the game starts.
    watcher.KeepAcrossScenes();
    watcher.Add<Watcher>().Run(watch(launch.time, &figures));
    window.Run(engine);
    return figures;
}

bool LevelShowsThrough() { return GameMode::Exist() && GameMode::I().LoadingScreen->CanvasGroup->Alpha() < 1; }

bool LoadingScreenHasGone() { return GameMode::Exist() && !GameMode::I().LoadingScreen->GetObject().Active(); }

Routine WatchStart(Clock::time_point launched, Figures* figures) {
    co_await Until(LevelShowsThrough);
    // One more frame passes, so that the time includes the frame in which the level began to show
    // through.
    co_await NextFrame();
    (*figures)["first_frame"] = MillisecondsSince(launched);
    Send({.type = SDL_QUIT});
}

Routine WatchPlayThenMinimise(Clock::time_point, Figures* figures) {
    constexpr int kFrames = 600;
    constexpr std::chrono::seconds kMinimisedFor(5);

    co_await Until(LoadingScreenHasGone);
    std::vector<double> frames;
    while (std::ssize(frames) < kFrames) {
        // Measured from one resumption to the next, so a frame's time includes whatever waiting
        // the window's loop does.
        const Clock::time_point start = Clock::now();
        co_await NextFrame();
        frames.push_back(MillisecondsSince(start));
    }
    // Of 600 sorted frames, index 300 is the median and index 594 the 99th percentile, with five
    // frames above it.
    std::ranges::sort(frames);
    (*figures)["median_ms"] = frames[kFrames / 2];
    (*figures)["p99_ms"] = frames[kFrames * 99 / 100];
    (*figures)["peak_MB"] = Memory::PeakResident();

    // No frame runs while the window is minimised, so another thread has to keep the time.
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    // The first second lets the game settle after minimising. std::clock then counts the processor
    // time of all threads of the process, so 0.05 s used within the 5 s gives 1 percent of one
    // core. The figure is written before the quit event, since RunWindow returns the figures once
    // the window closes.
    const std::jthread timekeeper([=] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const std::clock_t before = std::clock();
        std::this_thread::sleep_for(kMinimisedFor);
        const double used = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
        (*figures)["minimised_cpu_percent"] = 100 * used / kMinimisedFor.count();
        Send({.type = SDL_QUIT});
    });
    // This never comes true. If the routine ended here, the thread's destructor would join it and
    // hold up the game's own thread for the six seconds being measured.
    co_await Until([] { return false; });
}

const OwnProcess kStart("Start", [](const Launch& launch) { return RunWindow(launch, WatchStart); });
const OwnProcess kPlay("Play", [](const Launch& launch) { return RunWindow(launch, WatchPlayThenMinimise); });

void StartToFirstFrame(benchmark::State& state) {
    // This game only prepares the save that the new processes open. It must live until they have
    // ended, because its destructor deletes the folder.
    StagedGame game(kBots);
    game.OpenWholeField();
    SingletoneSave::I().Save(true);
    Timings timings(state);
    for (auto _ : state) timings.Add(kStart.Run(game.DataFolder()).at("first_frame"));
}
BENCHMARK(StartToFirstFrame)->Apply(Timed<7>);

void Window(benchmark::State& state) {
    StagedGame game(kBots);
    game.OpenWholeField();
    SingletoneSave::I().Save(true);
    // The child's figures become this benchmark's counters, hence names such as "Window peak_MB"
    // in the summary.
    kPlay.Report(state, game.DataFolder());
}
BENCHMARK(Window)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
