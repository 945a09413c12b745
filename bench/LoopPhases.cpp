// Our frame as it runs: the program's loop at the display's pace, each phase
// timed in place. Between two frames the loop sleeps most of a period, and
// the 1.9 MB frame does not stay in the cache meanwhile, so in place
// ClearFrame pays for bringing it back, which the repeated benchmarks of the
// phases never see; what the game then draws lands on lines the clear has
// just brought in.
#include <chrono>
#include <ctime>

#include "Kit.h"
#include "Names.h"
#include "Scenes.h"
#include "play/PumpMessages.h"

namespace bench {
namespace {

constexpr int LoopFrames = 120;  // two seconds at 60 Hz

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// PresentFrame sleeps; only the CPU it spends counts.
double ThreadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// `prepare` sets the scene before every frame, outside the timed phases.
template <class Prepare>
void TimeLoop(benchmark::State& state, Prepare prepare)
{
    Kit* kit = TheKit(state);
    if (kit == nullptr) {
        return;
    }
    World& world = kit->world;
    double pump = 0, clear = 0, advance = 0, paint = 0, present = 0;
    MSG msg;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        prepare(world);
        const auto t0 = Clock::now();
        if (!PumpMessages(msg)) {
            state.SkipWithError("the window was closed");
            return;
        }
        const auto t1 = Clock::now();
        world.graphics.ClearFrame();
        const auto t2 = Clock::now();
        world.Advance();
        const auto t3 = Clock::now();
        world.Paint();
        const auto t4 = Clock::now();
        const double cpu0 = ThreadCpuSeconds();
        world.graphics.PresentFrame();
        present += ThreadCpuSeconds() - cpu0;
        pump += Seconds(t1 - t0);
        clear += Seconds(t2 - t1);
        advance += Seconds(t3 - t2);
        paint += Seconds(t4 - t3);
    }
    const double perFrameUs = 1e6 / static_cast<double>(state.iterations());
    state.counters[PumpUs] = pump * perFrameUs;
    state.counters[ClearUs] = clear * perFrameUs;
    state.counters[AdvanceUs] = advance * perFrameUs;
    state.counters[PaintUs] = paint * perFrameUs;
    state.counters[PresentCpuUs] = present * perFrameUs;
}

void LoopStartScreen(benchmark::State& state)
{
    TimeLoop(state, [](World& world) { SetStartScreen(world); });
}

void LoopPlayLength3(benchmark::State& state)
{
    TimeLoop(state, [](World& world) { SetPlay(world, StartLength); });
}

// The costliest frame there is: the meal that fills the grid, a full grid
// drawn and the end picture over it.
void LoopStepLength767(benchmark::State& state)
{
    TimeLoop(state, [](World& world) {
        SetPlay(world, GridCells - 1);
        world.stepTimer = world.framesPerStep - 1;
    });
}

void LoopEndedGridFull(benchmark::State& state)
{
    TimeLoop(state, [](World& world) { SetEnded(world, GridCells); });
}

}  // namespace

void RegisterLoopBenchmarks()
{
    for (auto [name, function] : {std::pair{names::LoopStart, &LoopStartScreen},
                                  std::pair{names::LoopPlay3, &LoopPlayLength3},
                                  std::pair{names::LoopStep767, &LoopStepLength767},
                                  std::pair{names::LoopEnded, &LoopEndedGridFull}}) {
        benchmark::RegisterBenchmark(name, function)
            ->Iterations(LoopFrames)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace bench
