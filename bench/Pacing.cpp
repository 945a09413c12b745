// The frame pacing where the display gives no vertical blank: the program's
// loop on this display (Xvfb has none), with its window minimised, and on
// SDL's dummy driver in a child process. Ten seconds each.
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "Child.h"
#include "FrameLoop.h"
#include "Kit.h"
#include "Names.h"
#include "Scenes.h"

namespace bench {
namespace {

constexpr double PacingSeconds = 10.0;
constexpr double MinimiseSettleSeconds = 0.5;

// Judged against the display's rate where it gives one, else the kit's 60.
void Report(benchmark::State& state, const Pacing& pacing)
{
    const double hz = pacing.displayHz > 0 ? pacing.displayHz : UnknownRateHz;
    // These benchmarks are registered with manual time, so the span of the loop is what the table
    // shows.
    state.SetIterationTime(pacing.firstToLast);
    state.counters[FramesPerSecond] = pacing.FramesPerSecond();
    state.counters[TargetHz] = hz;
    state.counters[LongestIntervalMs] = pacing.longestInterval * 1e3;
    // A gap of 0.025 seconds at 60 Hz is 1.5 periods.
    state.counters[LongestInPeriods] = pacing.longestInterval * hz;
    state.counters[Frames] = static_cast<double>(pacing.frames);
    // RunFrameLoop stops by itself only once the span has reached PacingSeconds. A shorter one
    // means that a quit message came or that the child gave no result and left zeros.
    if (pacing.firstToLast < PacingSeconds) {
        state.SkipWithError("the frame loop ended early");
    }
}

void PacingThisDisplay(benchmark::State& state)
{
    Kit* kit = TheKit(state);
    if (kit == nullptr) {
        return;
    }
    World& world = kit->world;
    for (auto _ : state) {
        SetStartScreen(world);
        state.SetLabel(SDL_GetCurrentVideoDriver());
        Report(state, RunFrameLoop(kit->window, world, PacingSeconds));
    }
}

void PacingMinimised(benchmark::State& state)
{
    Kit* found = TheKit(state);
    if (found == nullptr) {
        return;
    }
    Kit& kit = *found;
    SDL_Window* window = kit.window.NativeSdlWindow();
    for (auto _ : state) {
        SetStartScreen(kit.world);
        SDL_MinimizeWindow(window);
        // Minimising is a request to the window manager, and SDL updates the window's flags only
        // as events are pumped. Pumping leaves the events queued for the message step of the loop.
        const auto settle = std::chrono::steady_clock::now() + std::chrono::duration<double>(MinimiseSettleSeconds);
        while (std::chrono::steady_clock::now() < settle) {
            SDL_PumpEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Without a window manager the flag may never be set; the run is still measured, and the
        // label tells which case it was.
        state.SetLabel((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0
                           ? "minimised"
                           : "not minimised: no window manager?");
        const Pacing pacing = RunFrameLoop(kit.window, kit.world, PacingSeconds);
        // The window is shared with the other benchmarks, so it is restored before they use it.
        SDL_RestoreWindow(window);
        Report(state, pacing);
    }
}

void PacingDummyDriver(benchmark::State& state)
{
    for (auto _ : state) {
        // The assignment in front of the command sets the driver for the child alone; this process
        // keeps its own. The quotes hold a path with spaces together as one word.
        const std::string command = "SDL_VIDEODRIVER=dummy '" + ThisProgram() + "' --pacing-child " +
                                    std::to_string(PacingSeconds);
        Pacing pacing;
        if (FILE* child = popen(command.c_str(), "r")) {
            // The fields come in the order RunPacingChild prints them. With fewer than four the
            // whole result is cleared, so that half-read numbers are not reported and Report marks
            // the run as ended early.
            if (std::fscanf(child, "%ld %lf %lf %d", &pacing.frames, &pacing.firstToLast,
                            &pacing.longestInterval, &pacing.displayHz) != 4) {
                pacing = Pacing{};
            }
            // Waits for the child to exit, so it no longer runs beside what follows.
            pclose(child);
        }
        Report(state, pacing);
    }
}

}  // namespace

void RegisterPacingBenchmarks()
{
    for (auto [name, function] : {std::pair{names::PacingDisplay, &PacingThisDisplay},
                                  std::pair{names::PacingMinimised, &PacingMinimised},
                                  std::pair{names::PacingDummy, &PacingDummyDriver}}) {
        // One iteration is already a full run of PacingSeconds, so the library must not choose a
        // count of its own.
        benchmark::RegisterBenchmark(name, function)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
    }
}

}  // namespace bench
