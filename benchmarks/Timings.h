#pragma once

#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

/// The times of a benchmark's single iterations. At its end it reports their median and their 99th percentile, which
/// say more than the mean on a busy machine. For benchmarks that are registered `Timed`.
class Timings {
public:
    explicit Timings(benchmark::State& state) : state(state) {}

    ~Timings() {
        if (milliseconds.empty()) return;
        std::ranges::sort(milliseconds);
        state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
        state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    }

    /// How long `work` takes, in milliseconds.
    template <class Work>
    static double Of(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    /// Once in each iteration.
    void Add(double iterationMilliseconds) {
        milliseconds.push_back(iterationMilliseconds);
        state.SetIterationTime(iterationMilliseconds / 1000);
    }

private:
    benchmark::State& state;
    std::vector<double> milliseconds;
};

/// A fixed number of iterations, so that every run measures the same stretch of the same game.
template <int kIterations>
void Timed(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(kIterations)->UseManualTime()->Unit(benchmark::kMillisecond);
}
