#pragma once

#include <map>
#include <string>

#include <benchmark/benchmark.h>

/// Reports each benchmark as it ends, and at the end sets the figures beside their targets, as the table of
/// docs/performance.md. Rows whose benchmarks were filtered out are left out.
class Summary final : public benchmark::ConsoleReporter {
public:
    /// By benchmark and counter: "Step/50 median_ms".
    using Figures = std::map<std::string, double>;

    Summary() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    Figures figures;
};
