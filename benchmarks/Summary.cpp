/*
 * Collects the counters of finished benchmarks and prints them as two tables in Markdown form.
 * ReportRuns stores each counter under a key made of benchmark, argument and counter name, and
 * Finalize hands the collected map to a Table for both printers. A figure that was not measured is
 * not a number, and this value travels through the arithmetic until a row is dropped for it. The
 * keys here have to match the names under which benchmarks and views are registered.
 */
#include "benchmarks/Summary.h"

#include <fmt/format.h>

#include "benchmarks/Views.h"

namespace {

/// Memory is level if it grows by no more than this, in megabytes.
constexpr double kLevel = 2;

// Looks figures up and formats rows. It keeps only a reference, so the map must outlive it.
class Table {
public:
    explicit Table(const Summary::Figures& figures) : figures(figures) {}

    /// Not a number when it was not measured.
    double operator[](const std::string& name) const {
        const auto figure = figures.find(name);
        return figure == figures.end() ? NAN : figure->second;
    }

    void Row(std::string_view what, double measured, double target, std::string_view unit) const {
        // A ratio or difference of two figures is not a number if either is missing, so such rows
        // vanish too.
        if (std::isnan(measured)) return;
        // Smaller is better, and reaching the target exactly counts as met, as 0 allocations
        // against a target of 0 must.
        fmt::print("| {:<58} | {:>11} | {:>9} | {:<6} |\n", what, Amount(measured, unit), Amount(target, unit),
                   measured <= target ? "met" : "MISSED");
    }

    /// The row of the view in which that counter of that benchmark is highest.
    void WorstView(std::string_view what, std::string_view benchmark, std::string_view counter, double target,
                   std::string_view unit) const {
        const char* worst = "";
        double highest = NAN;
        for (const View& view : AllViews()) {
            const double figure = (*this)[fmt::format("{}/{} {}", benchmark, view.name, counter)];
            // The first view is taken whatever its figure, because highest starts as not a number.
            // After that a missing figure loses, since comparisons with it are false. If no view
            // was measured, highest stays not a number and Row prints nothing.
            if (std::isnan(highest) || figure > highest) std::tie(worst, highest) = std::pair(view.name, figure);
        }
        Row(fmt::format("{}, worst view ({})", what, worst), highest, target, unit);
    }

private:
    static std::string Amount(double value, std::string_view unit) {
        // Three significant digits below 100, whole numbers from there on: 0.2814 becomes 0.281
        // and 16.7 stays 16.7. In the short form 1000 would come out as 1e+03.
        return std::abs(value) < 100 ? fmt::format("{:.3g}{}", value, unit) : fmt::format("{:.0f}{}", value, unit);
    }

    const Summary::Figures& figures;
};

void PrintTargets(const Table& table) {
    fmt::print("\n| {:<58} | {:>11} | {:>9} | {:<6} |\n|---|--:|--:|---|\n", "what", "measured", "target", "");
    table.Row("a step, 50 bots", table["Step/50 median_ms"], 0.28, " ms");
    table.Row("a step, 500 bots", table["Step/500 median_ms"], 3.8, " ms");
    // Ten times the bots may cost up to fifteen times as much. Two steps exactly at their own
    // targets give 3.8 / 0.28, about 13.6.
    table.Row("the step with 500 against the step with 50", table["Step/500 median_ms"] / table["Step/50 median_ms"],
              15, " times");
    table.Row("heap allocations in a minute's steady frames", table["Allocations in_steady_frames"], 0, "");
    table.WorstView("preparing a frame", "DrawList", "median_ms", 1, " ms");
    table.WorstView("draw calls", "Frame", "draw_calls", 100, "");
    table.WorstView("a whole frame", "Frame", "median_ms", 16.7, " ms");
    table.WorstView("its 99th percentile", "Frame", "p99_ms", 33, " ms");
    table.Row("from starting the program to the level's first frame", table["StartToFirstFrame median_ms"], 1000,
              " ms");
    table.Row("loading the next world", table["LoadNextWorld median_ms"], 100, " ms");
    table.Row("a save", table["Save median_ms"], 3, " ms");
    table.Row("peak memory of the windowed game", table["Window peak_MB"], 200, " MB");
    table.Row("peak memory over 20 world changes", table["MemoryOverWorldChanges peak_MB"], 200, " MB");
    // A heap that shrank gives a negative growth, which also meets the target.
    table.Row("heap growth from the 10th world change to the 20th",
              table["MemoryOverWorldChanges heap_20_MB"] - table["MemoryOverWorldChanges heap_10_MB"], kLevel, " MB");
    table.Row("peak memory over six worlds and a further hour's play", table["MemoryOverAnHour peak_MB"], 200, " MB");
    table.Row("heap growth in that hour",
              table["MemoryOverAnHour heap_after_MB"] - table["MemoryOverAnHour heap_before_MB"], kLevel, " MB");
    table.Row("use of one core while minimised", table["Window minimised_cpu_percent"], 1, " %");
}

void PrintViews(const Table& table) {
    bool first = true;
    for (const View& view : AllViews()) {
        const auto frame = [&](std::string_view counter) {
            return table[fmt::format("Frame/{} {}", view.name, counter)];
        };
        if (std::isnan(frame("median_ms"))) continue;
        // The heading is printed just before the first measured view, so a run without Frame
        // benchmarks prints no empty table.
        if (std::exchange(first, false)) {
            fmt::print(
                "\n| view | preparing, ms | draw calls | triangles | frame, ms | 99th percentile | all cores, ms |\n"
                "|---|--:|--:|--:|--:|--:|--:|\n");
        }
        // DrawList can be filtered out while Frame ran, and then this one cell stays blank.
        const double preparing = table[fmt::format("DrawList/{} median_ms", view.name)];
        fmt::print("| {:<18} | {:>5} | {:3} | {:6} | {:5.1f} | {:5.1f} | {:5.1f} |\n", view.name,
                   std::isnan(preparing) ? "" : fmt::format("{:.2f}", preparing), frame("draw_calls"),
                   frame("triangles"), frame("median_ms"), frame("p99_ms"), frame("all_cores_ms"));
    }
}

}  // namespace

void Summary::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const benchmark::BenchmarkName& name = run.run_name;
        // The printed name of a benchmark also carries its iterations and manual time, which these
        // two parts leave out. Step with argument 50 gives "Step/50 median_ms", and Save, which
        // has no argument, gives "Save median_ms".
        const std::string prefix = name.function_name + (name.args.empty() ? " " : "/" + name.args + " ");
        for (const auto& [counter, figure] : run.counters) figures[prefix + counter] = figure;
    }
}

void Summary::Finalize() {
    // The tables go through C's stdout and the reporter through a C++ stream, so the stream is
    // emptied first to keep the output in order.
    GetOutputStream().flush();
    PrintTargets(Table(figures));
    PrintViews(Table(figures));
}
