#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include <benchmark/benchmark.h>

/// A measurement of a whole process: its start, its memory, its processor time. The program starts itself again for
/// it, so that nothing of the other benchmarks counts.
class OwnProcess {
public:
    using Figures = std::map<std::string, double>;

    struct Launch {
        /// Just before the process was started.
        std::chrono::steady_clock::time_point time;
        std::filesystem::path dataFolder;
    };

    /// Lives as long as the program. `measure` runs in the new process.
    OwnProcess(std::string name, Figures (*measure)(const Launch&));

    /// Starts the process and waits for its figures. Throws when it fails.
    Figures Run(const std::filesystem::path& dataFolder = {}) const;
    /// The same as the only iteration of a benchmark, with the figures as its counters.
    void Report(benchmark::State& state, const std::filesystem::path& dataFolder = {}) const;

    /// Takes the measurement if this process was started for one, and says whether it was.
    static bool Serve();

private:
    std::string name;
};
