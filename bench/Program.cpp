// The whole program: the real game, started as a player starts it, at the
// start screen and in play, with the cheaper floor running beside it over
// the same seconds, so that both see the same machine. Needs an X display
// and xdotool (see README.md).
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "Floor.h"
#include "Names.h"

namespace bench {
namespace {

constexpr const char* ProgramPath = TOVI_PROGRAM_PATH;
constexpr double SettleSeconds = 1.0;  // past the window's set-up
constexpr double StartScreenSeconds = 8.0;
// At the default pace a serpent heading right from column 2 hits the wall
// about ten seconds after Enter; the measurement ends before that.
constexpr double AfterEnterSeconds = 0.5;
constexpr double PlaySeconds = 8.0;
constexpr double KeyHoldSeconds = 0.2;  // a level the frame loop sees, not a blip

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

std::string Output(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
            output += buffer;
        }
        pclose(pipe);
    }
    while (!output.empty() && (output.back() == '\n' || output.back() == ' ')) {
        output.pop_back();
    }
    return output;
}

// The game with its window shown, or not at all.
class RunningGame {
public:
    RunningGame() : process({ProgramPath}, false)
    {
        if (process.Started()) {
            window = Output("timeout 20 xdotool search --sync --onlyvisible --pid " +
                            std::to_string(process.Pid()) + " --name '^Frame Kit$' 2>/dev/null | head -n 1");
        }
    }

    bool Shown() const { return !window.empty(); }
    const ChildProcess& Process() const { return process; }

    void PressEnter() const
    {
        Output("xdotool windowfocus --sync " + window + " keydown Return");
        Sleep(KeyHoldSeconds);
        Output("xdotool keyup Return");
    }

private:
    ChildProcess process;
    std::string window;
};

template <class Prepare>
void MeasureGame(benchmark::State& state, double seconds, Prepare prepare)
{
    for (auto _ : state) {
        std::string note;
        const auto floor = StartFloor(CheaperFloorPath(), note);
        if (!floor) {
            state.SkipWithError(note.c_str());
            return;
        }
        state.SetLabel("beside the floor by " + CheaperFloorPath());
        RunningGame game;
        if (!game.Shown()) {
            state.SkipWithError("the game's window did not show (an X display and xdotool are needed)");
            return;
        }
        Sleep(SettleSeconds);
        prepare(game);
        const std::vector<double> cpu = MeasureCpuPerSecond({&game.Process(), floor.get()}, seconds);
        state.SetIterationTime(seconds);
        if (cpu[0] < 0 || cpu[1] < 0) {
            state.SkipWithError("the game or the floor ended while measured");
            return;
        }
        state.counters[CpuPerSecond] = cpu[0];
        state.counters[FloorCpuPerSecond] = cpu[1];
        state.counters[OverFloor] = cpu[0] / cpu[1];
    }
}

void ProgramStartScreen(benchmark::State& state)
{
    MeasureGame(state, StartScreenSeconds, [](const RunningGame&) {});
}

void ProgramPlay(benchmark::State& state)
{
    MeasureGame(state, PlaySeconds, [](const RunningGame& game) {
        game.PressEnter();
        Sleep(AfterEnterSeconds);
    });
}

}  // namespace

void RegisterProgramBenchmarks()
{
    for (auto [name, function] : {std::pair{names::ProgramStart, &ProgramStartScreen},
                                  std::pair{names::ProgramPlay, &ProgramPlay}}) {
        benchmark::RegisterBenchmark(name, function)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
    }
}

}  // namespace bench
