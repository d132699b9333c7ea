/*
 * Runs a named measurement in a fresh copy of the program and brings its figures back.
 * Constructing an object registers its function under its name, in parent and child alike. Run
 * puts the name, folder and launch time into the environment, starts the executable and parses its
 * output, while Serve in the child looks up the function and prints a name and a value per line.
 */
#include "benchmarks/OwnProcess.h"

#include <unistd.h>

#include <cstdio>

#include <fmt/format.h>

namespace {

using Clock = std::chrono::steady_clock;

// The new process finds its task in these environment variables.
constexpr const char* kMeasurement = "BENCHMARK_MEASUREMENT";
constexpr const char* kLaunchTime = "BENCHMARK_LAUNCH_TIME";
constexpr const char* kDataFolder = "BENCHMARK_DATA_FOLDER";

// A static inside the function exists by its first use, so objects in other source files can
// register during static initialisation in whatever order they are constructed.
auto& Measurements() {
    static std::map<std::string, OwnProcess::Figures (*)(const OwnProcess::Launch&)> measurements;
    return measurements;
}

}  // namespace

OwnProcess::OwnProcess(std::string name, Figures (*measure)(const Launch&)) : name(std::move(name)) {
    Measurements()[this->name] = measure;
}

OwnProcess::Figures OwnProcess::Run(const std::filesystem::path& dataFolder) const {
    setenv(kMeasurement, name.c_str(), 1);
    setenv(kDataFolder, dataFolder.c_str(), 1);
    setenv(kLaunchTime, std::to_string(Clock::now().time_since_epoch().count()).c_str(), 1);
    std::FILE* output = popen(fmt::format("exec /proc/{}/exe", getpid()).c_str(), "r");
    if (!output) throw std::runtime_error("Cannot start a process for " + name);

    Figures figures;
    // 63 characters and the terminating zero fill the array. A figure's name must contain no
    // space, or reading stops there.
    char figure[64];
    for (double value; std::fscanf(output, "%63s %lf", figure, &value) == 2;) figures[figure] = value;
    if (pclose(output) != 0) throw std::runtime_error(name + " failed");
    return figures;
}

void OwnProcess::Report(benchmark::State& state, const std::filesystem::path& dataFolder) const {
    for (auto _ : state) {
        for (const auto& [figure, value] : Run(dataFolder)) state.counters[figure] = value;
    }
}

bool OwnProcess::Serve() {
    const char* name = std::getenv(kMeasurement);
    if (!name) return false;
    const Launch launch{Clock::time_point(Clock::duration(std::stoll(std::getenv(kLaunchTime)))),
                        std::getenv(kDataFolder)};
    for (const auto& [figure, value] : Measurements().at(name)(launch)) fmt::print("{} {}\n", figure, value);
    return true;
}
