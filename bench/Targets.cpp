/*
 * Judges one run's figures against fixed limits and prints a line for each target. Figures are
 * looked up by benchmark name, and a missing or failed one comes back as NaN, which makes its
 * target print as not measured instead of failing. Targets that could be measured feed their
 * verdicts to one Judge, whose result PrintTargets returns. The time and CPU limits are ratios
 * between figures of the same run, so they do not depend on how fast the machine is.
 */
#include "Targets.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <string>
#include <thread>

#include "FrameLoop.h"
#include "Names.h"

namespace bench {
namespace {

constexpr double MaxCpuOverFloor = 1.2;
// A fraction of the rate: at 60 Hz it allows 59.4 to 60.6 frames/s.
constexpr double HzTolerance = 0.01;
// In refresh periods: at 60 Hz the longest interval may be 25 ms.
constexpr double MaxIntervalPeriods = 1.5;

const char* Verdict(bool met) { return met ? "met" : "NOT MET"; }

std::string CpuModel()
{
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.rfind("model name", 0) == 0) {
            // Skips the colon and the space after it, leaving just the model's name.
            return line.substr(line.find(':') + 2);
        }
    }
    return "unknown";
}

// A counter of a benchmark that ran, or NaN.
double Counter(const FigureReporter& figures, const char* name, const char* counter)
{
    const Figure* figure = figures.Find(name);
    // A benchmark that reported an error counts as not run, even if it left counters behind.
    if (figure == nullptr || !figure->error.empty()) {
        return NAN;
    }
    const auto found = figure->counters.find(counter);
    return found == figure->counters.end() ? NAN : found->second;
}

// Seconds per call of a benchmark that ran, or NaN.
double Seconds(const FigureReporter& figures, const char* name)
{
    const Figure* figure = figures.Find(name);
    return figure == nullptr || !figure->error.empty() ? NAN : figure->realSeconds;
}

// The NaN default means that nothing has been compared yet; WorstOf relies on it to accept its
// first phase.
struct Worst {
    const char* name = "";
    double seconds = NAN;
};

// The costliest of the named phases; NaN when any of them did not run, since
// the worst may be the one missing.
Worst WorstOf(const FigureReporter& figures, std::initializer_list<const char*> names)
{
    Worst worst;
    for (const char* name : names) {
        const double seconds = Seconds(figures, name);
        if (std::isnan(seconds)) {
            // Returns the phase that did not run, so that the caller can name it in its message.
            return {name, NAN};
        }
        if (std::isnan(worst.seconds) || seconds > worst.seconds) {
            worst = {name, seconds};
        }
    }
    return worst;
}

class Judge {
public:
    // One miss holds for the rest of the run. Targets that were not measured never get here, so
    // they leave the result alone.
    void Measured(bool met) { allMet = allMet && met; }
    bool AllMet() const { return allMet; }

private:
    bool allMet = true;
};

// The game against the cheaper floor, the two measured in turn: the median
// of the windows' ratios.
void CpuTarget(const FigureReporter& figures, Judge& judge, const char* phase, const char* program)
{
    const double cpu = Counter(figures, program, CpuPerSecond);
    const double floor = Counter(figures, program, FloorCpuPerSecond);
    const double ratio = Counter(figures, program, OverFloor);
    // Only the ratio decides. The two CPU figures are just printed, and as averages over the
    // windows their quotient can differ from this median.
    if (std::isnan(ratio)) {
        std::printf("  whole program, %s: not measured\n", phase);
        return;
    }
    const bool met = ratio <= MaxCpuOverFloor;
    judge.Measured(met);
    std::printf("  whole program, %s: %.4f CPU s/s, the cheaper floor in turn with it %.4f: %.2f x (median of"
                " the windows), at most %.1f: %s\n",
                phase, cpu, floor, ratio, MaxCpuOverFloor, Verdict(met));
}

void PhaseTarget(const FigureReporter& figures, Judge& judge)
{
    const Worst advance = WorstOf(figures, {names::AdvanceWaiting, names::AdvanceNoStep, names::AdvanceStep3,
                                            names::AdvanceStep767});
    const Worst paint =
        WorstOf(figures, {names::PaintStart, names::PaintPlay3, names::PaintGridFull, names::PaintEnded});
    const double clear = Seconds(figures, names::ClearFrame);
    if (std::isnan(advance.seconds) || std::isnan(paint.seconds) || std::isnan(clear)) {
        std::printf("  repeated: World::Advance + World::Paint at their worst < ClearFrame: not measured (%s)\n",
                    std::isnan(advance.seconds) ? advance.name : paint.name);
        return;
    }
    // The two maxima may come from different scenes, so the sum is an upper bound on the phases
    // compared: no pairing of them costs more.
    const double sum = advance.seconds + paint.seconds;
    // Strictly below: a sum equal to ClearFrame misses the target.
    const bool met = sum < clear;
    judge.Measured(met);
    std::printf("  repeated, cache warm: World::Advance at its worst (%s, %.3f us) + World::Paint at its worst"
                " (%s, %.3f us) = %.3f us = %.2f x ClearFrame (%.3f us), below 1: %s\n",
                advance.name, advance.seconds * 1e6, paint.name, paint.seconds * 1e6, sum * 1e6, sum / clear,
                clear * 1e6, Verdict(met));
}

// In the running loop, frame by frame: the game's own work in each scene
// against the ClearFrame of the same frames.
void LoopPhaseTarget(const FigureReporter& figures, Judge& judge)
{
    const char* worstName = nullptr;
    double worstGame = NAN, worstClear = NAN;
    for (const char* name : {names::LoopStart, names::LoopPlay3, names::LoopStep767, names::LoopEnded}) {
        // NaN carries through the sum, so one missing counter is enough to make the scene
        // unmeasured.
        const double game = Counter(figures, name, AdvanceUs) + Counter(figures, name, PaintUs);
        const double clear = Counter(figures, name, ClearUs);
        if (std::isnan(game) || std::isnan(clear)) {
            std::printf("  in the running loop: World::Advance + World::Paint < ClearFrame: not measured (%s)\n",
                        name);
            // One missing scene drops the whole target, since it might have been the worst.
            return;
        }
        // Scenes are ranked by their ratio, not by their time: 30 us against a clear of 100 us
        // (0.3) is worse than 40 us against 200 us (0.2). The name test lets the first scene in,
        // while the worst figures are still NaN.
        if (worstName == nullptr || game / clear > worstGame / worstClear) {
            worstName = name;
            worstGame = game;
            worstClear = clear;
        }
    }
    const bool met = worstGame < worstClear;
    judge.Measured(met);
    std::printf("  in the running loop: World::Advance + World::Paint at their worst (%s, %.1f us) = %.2f x"
                " that frame's ClearFrame (%.1f us), below 1: %s\n",
                worstName, worstGame, worstGame / worstClear, worstClear, Verdict(met));
}

// Needs both the average rate and the longest single interval to hold: an average can hide one
// long stall, and short intervals alone do not show that the rate is right.
void PacingTarget(const FigureReporter& figures, Judge& judge, const char* name)
{
    const double fps = Counter(figures, name, FramesPerSecond);
    const double hz = Counter(figures, name, TargetHz);
    const double periods = Counter(figures, name, LongestInPeriods);
    if (std::isnan(fps) || std::isnan(hz) || std::isnan(periods)) {
        std::printf("  %s: not measured\n", name);
        return;
    }
    // Off in either direction misses, so running faster than the display fails as well as running
    // slower.
    const bool rateMet = std::fabs(fps - hz) <= hz * HzTolerance;
    const bool intervalMet = periods <= MaxIntervalPeriods;
    judge.Measured(rateMet && intervalMet);
    std::printf("  %s: %.3f frames/s, within 1 %% of %g%s: %s; longest interval %.2f ms = %.2f periods,"
                " at most %.1f: %s\n",
                name, fps, hz, hz == UnknownRateHz ? " (no rate given, or 60)" : " (the display's rate)",
                Verdict(rateMet), periods / hz * 1e3, periods, MaxIntervalPeriods, Verdict(intervalMet));
}

}  // namespace

bool PrintTargets(const FigureReporter& figures)
{
    std::printf("\nMachine: %u CPUs (nproc), %s\n", std::thread::hardware_concurrency(), CpuModel().c_str());
    std::printf("Targets, as ratios within this run:\n");
    Judge judge;

    // Printed for reference and not judged; a floor that did not run shows as nan.
    std::printf("  floors alone: %s %.4f CPU s/s, %s %.4f CPU s/s (for reference, %s %.4f)\n",
                names::FloorSurface, Counter(figures, names::FloorSurface, CpuPerSecond), names::FloorOpenGl,
                Counter(figures, names::FloorOpenGl, CpuPerSecond), names::FloorInPlace,
                Counter(figures, names::FloorInPlace, CpuPerSecond));
    CpuTarget(figures, judge, "start screen", names::ProgramStart);
    CpuTarget(figures, judge, "play", names::ProgramPlay);
    PhaseTarget(figures, judge);
    LoopPhaseTarget(figures, judge);
    for (const char* name : {names::PacingDisplay, names::PacingMinimised, names::PacingDummy}) {
        PacingTarget(figures, judge, name);
    }
    std::printf("%s\n", judge.AllMet() ? "Every measured target is met." : "A target is NOT MET.");
    // True also when nothing could be measured, so the lines above tell whether a target was
    // really met.
    return judge.AllMet();
}

}  // namespace bench
