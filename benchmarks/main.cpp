// Measures the game on its real scenes. See docs/performance.md.

#include <cstdio>

#include <fmt/format.h>

#include "benchmarks/OwnProcess.h"
#include "benchmarks/Summary.h"

int main(int argc, char** argv) {
    try {
        // Must come first: a child process is started without arguments, so otherwise it would run
        // all benchmarks itself. An exception here ends in status 1, which makes Run throw in the
        // parent.
        if (OwnProcess::Serve()) return 0;
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
        Summary summary;
        benchmark::RunSpecifiedBenchmarks(&summary);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "benchmarks: {}\n", error.what());
        return 1;
    }
}
