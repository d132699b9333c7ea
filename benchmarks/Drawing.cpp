// What a frame costs at 540x960, with the whole field open and the bots at work.

#include <ctime>

#include "benchmarks/Timings.h"
#include "benchmarks/Views.h"
#include "benchmarks/support/StagedGame.h"
#include "platform/device/Screenshot.h"
#include "platform/render/RenderSystem.h"

namespace {

constexpr int kFrames = 300;

/// A whole frame: the step, the draw list, and the drawing up to its last pixel. The frames in which a screen opens
/// are among them, with the pictures and letters that it is the first to need.
void Frame(benchmark::State& state, const View& view) {
    StagedGame game(view.bots);
    game.OpenWholeField();
    Screenshot::Measure();
    view.show(game);

    Timings timings(state);
    int mostCalls = 0, mostTriangles = 0;
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        const double step = Timings::Of([&] { game.Step(); });
        const Screenshot::Cost cost = Screenshot::Measure();
        timings.Add(step + cost.milliseconds);
        mostCalls = std::max(mostCalls, cost.drawCalls);
        mostTriangles = std::max(mostTriangles, cost.triangles);
    }
    // Of every thread of the software renderer. Other programs disturb it far less than they do the frame's time.
    state.counters["all_cores_ms"] = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kFrames;
    state.counters["draw_calls"] = mostCalls;
    state.counters["triangles"] = mostTriangles;
}

void DrawList(benchmark::State& state, const View& view) {
    StagedGame game(view.bots);
    game.OpenWholeField();
    view.show(game);

    Timings timings(state);
    for (auto _ : state) {
        game.Step();
        timings.Add(Timings::Of([] { Engine::Get<RenderSystem>().BuildDrawList(); }));
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const auto& [name, run] : {std::pair("DrawList/", &DrawList), std::pair("Frame/", &Frame)}) {
        for (const View& view : AllViews()) {
            benchmark::RegisterBenchmark((name + std::string(view.name)).c_str(), run, view)->Apply(Timed<kFrames>);
        }
    }
    return true;
}();

}  // namespace
