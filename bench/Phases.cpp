// Our frame, phase by phase: ClearFrame, World::Advance, World::Paint and
// PresentFrame, each on the bench's own World in the state that matters.
#include <array>
#include <chrono>

#include "Kit.h"
#include "Names.h"
#include "Scenes.h"

namespace bench {
namespace {

constexpr int PresentFrames = 120;  // two seconds at 60 Hz

// The bench's World, or null (the benchmark skipped) without a kit.
World* TheWorld(benchmark::State& state)
{
    Kit* kit = TheKit(state);
    return kit != nullptr ? &kit->world : nullptr;
}

void ClearFrame(benchmark::State& state)
{
    World* world = TheWorld(state);
    if (world == nullptr) {
        return;
    }
    Graphics& graphics = world->graphics;
    for (auto _ : state) {
        graphics.ClearFrame();
        benchmark::ClobberMemory();
    }
}

void AdvanceWaiting(benchmark::State& state)
{
    World* found = TheWorld(state);
    if (found == nullptr) {
        return;
    }
    World& world = *found;
    SetStartScreen(world);
    for (auto _ : state) {
        world.Advance();
        benchmark::ClobberMemory();
    }
}

void AdvanceRunningNoStep(benchmark::State& state)
{
    World* found = TheWorld(state);
    if (found == nullptr) {
        return;
    }
    World& world = *found;
    SetPlay(world, StartLength);
    for (auto _ : state) {
        world.stepTimer = 0;
        world.hasteTimer = 0;
        world.Advance();
        benchmark::ClobberMemory();
    }
}

// A serpent of 3 can run round a square of 4 cells for ever, always into
// the one free cell, so every iteration is a whole step with nothing to undo.
constexpr std::array<GridPos, 4> Square{{{10, 10}, {11, 10}, {11, 11}, {10, 11}}};

void AdvanceStepLength3(benchmark::State& state)
{
    World* found = TheWorld(state);
    if (found == nullptr) {
        return;
    }
    World& world = *found;
    SetPlay(world, StartLength);
    for (int i = 0; i < StartLength; ++i) {
        world.serpent.segments[i].position = Square[static_cast<std::size_t>(StartLength - 1 - i)];
    }
    world.food.cell = {0, 0};
    std::size_t headCorner = StartLength - 1;
    for (auto _ : state) {
        const GridPos from = Square[headCorner];
        headCorner = (headCorner + 1) % Square.size();
        const GridPos to = Square[headCorner];
        world.heading = {to.x - from.x, to.y - from.y};
        world.stepTimer = world.framesPerStep - 1;
        world.hasteTimer = 0;
        world.Advance();
        benchmark::ClobberMemory();
    }
    if (world.hasEnded || !(world.serpent.segments[0].position == Square[headCorner])) {
        state.SkipWithError("World::Advance made no step round the square");
    }
}

// At 767 cells the one free cell holds the food, so the only step that does
// not end play is the meal that fills the grid: the costliest step there is.
// Each iteration lays the serpent out anew, outside the timed part.
void AdvanceStepLength767(benchmark::State& state)
{
    World* found = TheWorld(state);
    if (found == nullptr) {
        return;
    }
    World& world = *found;
    constexpr int Length = GridCells - 1;
    bool stepped = true;
    for (auto _ : state) {
        SetPlay(world, Length);
        world.stepTimer = world.framesPerStep - 1;
        const auto start = std::chrono::steady_clock::now();
        world.Advance();
        const auto stop = std::chrono::steady_clock::now();
        benchmark::ClobberMemory();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        stepped = stepped && (world.serpent.length == GridCells || world.hasEnded);
    }
    if (!stepped) {
        state.SkipWithError("World::Advance made no step at length 767");
    }
}

template <void (*Scene)(World&)>
void Paint(benchmark::State& state)
{
    World* found = TheWorld(state);
    if (found == nullptr) {
        return;
    }
    World& world = *found;
    Scene(world);
    for (auto _ : state) {
        world.Paint();
        benchmark::ClobberMemory();
    }
}

void PlayLength3(World& world) { SetPlay(world, StartLength); }
void PlayGridFull(World& world) { SetPlay(world, GridCells); }
void EndedGridFull(World& world) { SetEnded(world, GridCells); }

void PresentFrame(benchmark::State& state)
{
    World* found = TheWorld(state);
    if (found == nullptr) {
        return;
    }
    World& world = *found;
    SetStartScreen(world);
    world.graphics.ClearFrame();
    world.Paint();
    for (auto _ : state) {
        world.graphics.PresentFrame();
    }
}

}  // namespace

void RegisterPhaseBenchmarks()
{
    benchmark::RegisterBenchmark(names::ClearFrame, ClearFrame)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(names::AdvanceWaiting, AdvanceWaiting);
    benchmark::RegisterBenchmark(names::AdvanceNoStep, AdvanceRunningNoStep);
    benchmark::RegisterBenchmark(names::AdvanceStep3, AdvanceStepLength3);
    benchmark::RegisterBenchmark(names::AdvanceStep767, AdvanceStepLength767)->UseManualTime();
    benchmark::RegisterBenchmark(names::PaintStart, Paint<SetStartScreen>)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(names::PaintPlay3, Paint<PlayLength3>)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(names::PaintGridFull, Paint<PlayGridFull>)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(names::PaintEnded, Paint<EndedGridFull>)->Unit(benchmark::kMicrosecond);
    // Its wall time is the refresh period it waits out; its CPU time is the
    // copy and the hand-over to the display.
    benchmark::RegisterBenchmark(names::PresentFrame, PresentFrame)
        ->Iterations(PresentFrames)
        ->MeasureProcessCPUTime()
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace bench
