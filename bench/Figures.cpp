/*
 * Stores the per-iteration times, counters or error of each iteration run under its function name,
 * then hands all the runs to the console reporter for printing. Find reads that map once the
 * benchmarks have run.
 */
#include "Figures.h"

namespace bench {

void FigureReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration) {
            continue;
        }
        Figure& figure = figures[run.run_name.function_name];
        // Starts afresh, so a name reported again keeps nothing of its earlier run.
        figure = Figure{};
        if (run.error_occurred) {
            figure.error = run.error_message;
            continue;
        }
        const double iterations = static_cast<double>(run.iterations);
        // The reporter gets totals: 2 seconds over 1000 iterations becomes 0.002.
        figure.realSeconds = run.real_accumulated_time / iterations;
        figure.cpuSeconds = run.cpu_accumulated_time / iterations;
        for (const auto& [name, counter] : run.counters) {
            figure.counters[name] = counter.value;
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

const Figure* FigureReporter::Find(const std::string& name) const
{
    const auto found = figures.find(name);
    return found == figures.end() ? nullptr : &found->second;
}

}  // namespace bench
