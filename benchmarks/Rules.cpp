// What the game costs without drawing.

#include "benchmarks/Timings.h"
#include "benchmarks/support/StagedGame.h"
#include "benchmarks/support/StepAllocations.h"
#include "platform/render/RenderSystem.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneSave.h"

namespace {

constexpr int kBots = 50, kCrowd = 10 * kBots;
constexpr int kFramesInAMinute = 3600;

void Step(benchmark::State& state) {
    StagedGame game(static_cast<int>(state.range()));
    game.OpenWholeField();
    Timings timings(state);
    for (auto _ : state) timings.Add(Timings::Of([&] { game.Step(); }));
}
BENCHMARK(Step)->Arg(kBots)->Arg(kCrowd)->Apply(Timed<kFramesInAMinute>);

/// Of a minute's steps, each with its draw list.
void Allocations(benchmark::State& state) {
    StagedGame game(kBots);
    game.OpenWholeField();
    const auto runFrame = [&] {
        game.Step();
        Engine::Get<RenderSystem>().BuildDrawList();
    };
    // Lists that are kept from frame to frame first have to grow to their size.
    StepAllocations::Count(kFramesInAMinute, runFrame);

    StepAllocations counted;
    for (auto _ : state) counted = StepAllocations::Count(kFramesInAMinute, runFrame);
    state.counters["steady_frames"] = counted.steadyFrames;
    state.counters["in_steady_frames"] = static_cast<double>(counted.inSteadyFrames);
    state.counters["in_other_frames"] = static_cast<double>(counted.inOtherFrames);
}
BENCHMARK(Allocations)->Iterations(1)->Unit(benchmark::kMillisecond);

/// From an open field to the next world: the step that swaps the scenes, and the one in which the new one starts.
void LoadNextWorld(benchmark::State& state) {
    StagedGame game(kBots);
    Timings timings(state);
    for (auto _ : state) {
        game.OpenWholeField();
        const Ref<GameMode> leaving = GameMode::I();
        game.LeaveWorld();
        double swap = 0;
        while (leaving) swap = Timings::Of([&] { game.Step(); });
        timings.Add(swap + Timings::Of([&] { game.Step(); }));
        game.WaitForLevel();
    }
}
BENCHMARK(LoadNextWorld)->Apply(Timed<11>);

void Save(benchmark::State& state) {
    StagedGame game(kBots);
    game.OpenWholeField();
    Timings timings(state);
    for (auto _ : state) {
        game.finger.Wait(0.1f);
        timings.Add(Timings::Of([] { SingletoneSave::I().Save(true); }));
    }
}
BENCHMARK(Save)->Apply(Timed<200>);

}  // namespace
