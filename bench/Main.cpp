// The benchmark program: the floor, our frame phase by phase, the whole
// program and the pacing, in one run, then the targets judged on it.
#include <SDL2/SDL.h>

#include <unistd.h>

#include <string>

#include "Figures.h"
#include "Floor.h"
#include "FrameLoop.h"
#include "Kit.h"
#include "Names.h"
#include "Targets.h"

int main(int argc, char** argv)
{
    // The child modes: the dummy driver's pacing, and the floor's loops.
    if (argc == 3 && std::string(argv[1]) == "--pacing-child") {
        return bench::RunPacingChild(std::stod(argv[2]));
    }
    if (argc == 3 && std::string(argv[1]) == "--floor") {
        return bench::RunFloorChild(argv[2]);
    }
    // Ctrl-C and SIGTERM stop the bench; SDL would turn them into a quit
    // event that no benchmark reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    bench::RegisterFloorBenchmarks();
    bench::RegisterPhaseBenchmarks();
    bench::RegisterLoopBenchmarks();
    bench::RegisterProgramBenchmarks();
    bench::RegisterPacingBenchmarks();

    bench::FigureReporter reporter(isatty(STDOUT_FILENO) != 0);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::ReleaseKit();
    const bool met = bench::PrintTargets(reporter);
    benchmark::Shutdown();
    SDL_Quit();
    return met ? 0 : 1;
}
