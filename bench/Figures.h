// What the run measured, kept by benchmark name for the targets at the end.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

struct Figure {
    double realSeconds = 0.0;  // per iteration
    double cpuSeconds = 0.0;   // per iteration
    std::map<std::string, double> counters;
    std::string error;  // empty when the benchmark ran
};

// The console's usual table, and a record of every run behind it.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    explicit FigureReporter(bool color)
        : ConsoleReporter(color ? OO_ColorTabular : OO_Tabular)
    {
    }
    void ReportRuns(const std::vector<Run>& runs) override;

    // The figure of the benchmark registered as `name`, or null when it did
    // not run (filtered out).
    const Figure* Find(const std::string& name) const;

private:
    std::map<std::string, Figure> figures;
};

}  // namespace bench
