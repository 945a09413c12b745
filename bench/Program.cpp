// The whole program: the real game, started as a player starts it, at the
// start screen and in play, against the cheaper floor, the two measured in
// turn, a few seconds at a time, so that both see the same machine. Needs an
// X display and xdotool (see README.md).
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Clocks.h"
#include "Floor.h"
#include "Names.h"

namespace bench {
namespace {

constexpr const char* ProgramPath = TOVI_PROGRAM_PATH;
constexpr double SettleSeconds = 1.0;  // past the window's set-up
constexpr double AfterEnterSeconds = 0.5;
constexpr double KeyHoldSeconds = 0.2;  // a level the frame loop sees, not a blip
constexpr int Windows = 8;              // each of the game's and of the floor's
constexpr double WindowSeconds = 2.0;   // some six cells of play at the default pace
constexpr double ResumeSeconds = 0.2;   // past a stopped process's first frame
constexpr const char* SquareTurns[] = {"Down", "Left", "Up", "Right"};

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
        if (!window.empty()) {
            Output("xdotool windowfocus --sync " + window);
        }
    }

    bool Shown() const { return !window.empty(); }
    const ChildProcess& Process() const { return process; }

    // `key` by its X name, to the focused window: held long enough for a
    // frame to see it.
    void Press(const std::string& key) const
    {
        Output("xdotool keydown " + key);
        Sleep(KeyHoldSeconds);
        Output("xdotool keyup " + key);
    }

private:
    ChildProcess process;
    std::string window;
};

// Holds `running` going and `paused` stopped (SIGSTOP) for a window, and the
// other way round for the next: the two never share the machine's memory
// bandwidth, and meet the same machine a second apart.
void RunAlone(const ChildProcess& running, const ChildProcess& paused)
{
    kill(paused.Pid(), SIGSTOP);
    kill(running.Pid(), SIGCONT);
    Sleep(ResumeSeconds);
}

// The game's CPU per second against the floor's, in windows taken in turn;
// `duringGame` runs in the middle of each of the game's windows. The ratio is
// the median of the windows' ratios, so that a burst of other work on the
// machine in one window is left out.
template <class DuringGame>
void MeasureGame(benchmark::State& state, const std::string& label, DuringGame duringGame,
                 void (*prepare)(const RunningGame&))
{
    for (auto _ : state) {
        std::string note;
        const auto floor = StartFloor(CheaperFloorPath(), note);
        if (!floor) {
            state.SkipWithError(note.c_str());
            return;
        }
        RunningGame game;
        if (!game.Shown()) {
            state.SkipWithError("the game's window did not show (an X display and xdotool are needed)");
            return;
        }
        state.SetLabel(label + ", in turn with the floor by " + CheaperFloorPath());
        Sleep(SettleSeconds);
        prepare(game);
        std::vector<double> ratios;
        double gameCpu = 0, floorCpu = 0;
        bool ended = false;
        for (int i = 0; i < Windows && !ended; ++i) {
            RunAlone(game.Process(), *floor);
            const double cpu0 = OtherProcessCpuSeconds(game.Process().Pid());
            const double wall0 = WallSeconds();
            Sleep(WindowSeconds / 2);
            duringGame(game, i);
            Sleep(WindowSeconds / 2);
            const double gamePerSecond =
                (OtherProcessCpuSeconds(game.Process().Pid()) - cpu0) / (WallSeconds() - wall0);
            RunAlone(*floor, game.Process());
            const double floorPerSecond = MeasureCpuPerSecond({floor.get()}, WindowSeconds)[0];
            ended = cpu0 < 0 || gamePerSecond < 0 || floorPerSecond <= 0;
            gameCpu += gamePerSecond / Windows;
            floorCpu += floorPerSecond / Windows;
            ratios.push_back(gamePerSecond / floorPerSecond);
        }
        kill(game.Process().Pid(), SIGCONT);  // so that both can close
        kill(floor->Pid(), SIGCONT);
        if (ended) {
            state.SkipWithError("the game or the floor ended while measured");
            return;
        }
        std::sort(ratios.begin(), ratios.end());
        state.SetIterationTime(Windows * 2 * WindowSeconds);
        state.counters[CpuPerSecond] = gameCpu;
        state.counters[FloorCpuPerSecond] = floorCpu;
        state.counters[OverFloor] = (ratios[(Windows - 1) / 2] + ratios[Windows / 2]) / 2;
    }
}

void ProgramStartScreen(benchmark::State& state)
{
    MeasureGame(
        state, "start screen", [](const RunningGame&, int) {}, [](const RunningGame&) {});
}

// Steered round a square, a turn in each of the game's windows, so that the
// serpent never meets a wall.
void ProgramPlay(benchmark::State& state)
{
    MeasureGame(
        state, "play",
        [](const RunningGame& game, int window) {
            game.Press(SquareTurns[static_cast<std::size_t>(window) % std::size(SquareTurns)]);
        },
        [](const RunningGame& game) {
            game.Press("Return");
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
