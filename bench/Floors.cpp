// The floor's benchmarks: each bare loop alone, measured from outside.
#include <chrono>
#include <map>
#include <thread>

#include "Floor.h"
#include "Names.h"

namespace bench {
namespace {

constexpr double SettleSeconds = 1.0;  // past the window's set-up
constexpr double FloorSeconds = 5.0;

std::map<std::string, double> measured;  // CPU per second, by path

// The child lives for one iteration: `floor` goes out of scope at the end of it, which stops the
// process before the next floor starts.
void MeasureFloor(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        std::string note;
        const auto floor = StartFloor(path, note);
        if (!floor) {
            state.SkipWithError(note.c_str());
            return;
        }
        state.SetLabel(note);
        std::this_thread::sleep_for(std::chrono::duration<double>(SettleSeconds));
        const double cpu = MeasureCpuPerSecond({floor.get()}, FloorSeconds)[0];
        // The time reported is the nominal window; the result that matters is the CPU counter.
        state.SetIterationTime(FloorSeconds);
        state.counters[CpuPerSecond] = cpu;
        // The reference loop stays out of the map that CheaperFloorPath reads.
        if (path != InPlacePath) {
            measured[path] = cpu;
        }
    }
}

}  // namespace

std::unique_ptr<ChildProcess> StartFloor(const std::string& path, std::string& note)
{
    auto floor = std::make_unique<ChildProcess>(std::vector<std::string>{ThisProgram(), "--floor", path}, true);
    const std::string line = floor->ReadLine();
    // ReadLine blocks until the child has reported. "ready X" leaves "X" as the note, an error
    // line is kept whole, and an empty line means the child ended without a word. Returning null
    // also destroys the child.
    if (line.rfind("ready ", 0) != 0) {
        note = line.empty() ? "the floor did not start" : line;
        return nullptr;
    }
    note = line.substr(6);
    return floor;
}

std::string CheaperFloorPath()
{
    const auto surface = measured.find(SurfacePath);
    const auto openGl = measured.find(OpenGlPath);
    // OpenGL must be strictly cheaper or the only one measured: 0.02 against 0.03 selects it,
    // while a tie goes to the surface.
    if (openGl != measured.end() && (surface == measured.end() || openGl->second < surface->second)) {
        return OpenGlPath;
    }
    return SurfacePath;
}

void RegisterFloorBenchmarks()
{
    for (auto [name, path] : {std::pair{names::FloorSurface, SurfacePath}, std::pair{names::FloorOpenGl, OpenGlPath},
                              std::pair{names::FloorInPlace, InPlacePath}}) {
        // The lambda runs long after this loop, so it holds its own copy of the path.
        benchmark::RegisterBenchmark(name, [path = std::string(path)](benchmark::State& state) {
            MeasureFloor(state, path);
        })->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
    }
}

}  // namespace bench
