// Records the long game that the replay test plays back: a small autopilot
// steers toward the food until the pace has reached its floor, then turns
// into its own body. Writes the key script, the state at each checkpoint and
// the frames there. Run it again (and look at the frames) only when the
// rules or the pictures change on purpose:
//
//   build/tests/replay/record_long_game tests/replay/long_game
#include <array>
#include <cstdio>
#include <fstream>
#include <queue>

#include "LongGame.h"
#include "ReplayDriver.h"
#include "tests/support/FramePng.h"

namespace {

constexpr std::uint32_t Seed = 20261221;
constexpr int WaitFrames = 10;
constexpr int EnterFrames = 3;
// Running frames before the autopilot gives up: past the 6,500th, where the
// pace reaches its floor.
constexpr int RunningFramesBeforeTheEnd = 6600;

constexpr std::array<GridPos, 4> Directions{GridPos{0, -1}, GridPos{0, 1}, GridPos{-1, 0}, GridPos{1, 0}};
constexpr std::array<ScriptKey, 4> DirectionKeys{ScriptKey::Up, ScriptKey::Down, ScriptKey::Left, ScriptKey::Right};

bool OnGrid(GridPos p) { return p.x >= 0 && p.x < GridWidth && p.y >= 0 && p.y < GridHeight; }

struct Occupancy {
    std::array<int, GridCells> index{};  // segment index + 1, 0 for free
    explicit Occupancy(const Serpent& s)
    {
        for (int i = 0; i < s.length; ++i) {
            index[s.segments[i].position.y * GridWidth + s.segments[i].position.x] = i + 1;
        }
    }
    int At(GridPos p) const { return index[p.y * GridWidth + p.x]; }
};

// Steps from `from` to `to` through free cells, or -1; also the cells reached.
int Distance(const Occupancy& occ, GridPos from, GridPos to, int& reachable)
{
    std::array<int, GridCells> dist;
    dist.fill(-1);
    std::queue<GridPos> open;
    dist[from.y * GridWidth + from.x] = 0;
    open.push(from);
    reachable = 0;
    int found = -1;
    while (!open.empty()) {
        const GridPos p = open.front();
        open.pop();
        ++reachable;
        if (p == to && found < 0) {
            found = dist[p.y * GridWidth + p.x];
        }
        for (GridPos d : Directions) {
            const GridPos n{p.x + d.x, p.y + d.y};
            if (OnGrid(n) && occ.At(n) == 0 && dist[n.y * GridWidth + n.x] < 0) {
                dist[n.y * GridWidth + n.x] = dist[p.y * GridWidth + p.x] + 1;
                open.push(n);
            }
        }
    }
    return found;
}

// The direction to hold this frame.
int Choose(const World& w, bool endGame)
{
    const Serpent& s = w.serpent;
    const GridPos head = s.segments[0].position;
    const GridPos moved{head.x - s.segments[1].position.x, head.y - s.segments[1].position.y};
    const Occupancy occ(s);
    int best = -1;
    int bestScore = -1000000;
    for (int i = 0; i < 4; ++i) {
        const GridPos d = Directions[i];
        if (d.x == -moved.x && d.y == -moved.y) {
            continue;
        }
        const GridPos next{head.x + d.x, head.y + d.y};
        if (endGame && OnGrid(next) && occ.At(next) > 1 && occ.At(next) < s.length) {
            return i;  // into the body, sparing the tail that moves away
        }
        if (!OnGrid(next) || occ.At(next) != 0) {
            continue;
        }
        int score = 0;
        if (endGame) {
            // Turn left whenever it can: the serpent curls into itself.
            const GridPos left{moved.y, -moved.x};
            score = d == left ? 2 : 1;
        } else {
            int reachable = 0;
            const int distance = Distance(occ, next, w.food.cell, reachable);
            const bool roomy = reachable > s.length + 4;
            score = (roomy ? 100000 : 0) + (distance >= 0 ? 10000 - distance : 0) + reachable;
        }
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best < 0 ? 3 : best;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    KeyScript script;
    script.seed = Seed;
    ReplayDriver driver(Seed);
    std::ofstream states(longgame::StatesFile(dir));
    states << "# The play state at each checkpoint of keys.txt; frame-N.png is the frame there.\n";

    int runningFrames = 0;
    int endedAt = 0;
    for (int frame = 1; endedAt == 0 || frame <= endedAt + longgame::FramesAfterEnd; ++frame) {
        const World& w = driver.State();
        HeldKeys held;
        if (frame > WaitFrames && frame <= WaitFrames + EnterFrames) {
            held.set(static_cast<std::size_t>(ScriptKey::Enter));
        } else if (w.hasEnded) {
            // Keys after the end must change nothing.
            held.set(static_cast<std::size_t>(ScriptKey::Up));
            held.set(static_cast<std::size_t>(ScriptKey::Enter));
            held.set(static_cast<std::size_t>(ScriptKey::Digit4));
        } else if (w.hasStarted) {
            held.set(static_cast<std::size_t>(DirectionKeys[Choose(w, runningFrames >= RunningFramesBeforeTheEnd)]));
        }
        script.AddFrame(held);
        driver.RunFrame(held);
        runningFrames += driver.State().hasStarted ? 1 : 0;
        if (driver.State().hasEnded && endedAt == 0) {
            endedAt = frame;
        }
        const bool checkpoint = frame % longgame::CheckpointInterval == 0 || frame == endedAt ||
                                (endedAt != 0 && frame == endedAt + longgame::FramesAfterEnd);
        if (checkpoint) {
            states << driver.StateLine() << '\n';
            WriteFramePng(longgame::FrameFile(dir, frame), driver.Pixels(), Graphics::ScreenWidth,
                          Graphics::ScreenHeight);
        }
        if (frame > 20000) {
            std::fprintf(stderr, "the autopilot never ended the game\n");
            return 1;
        }
    }
    std::ofstream keys(longgame::KeysFile(dir));
    WriteKeyScript(keys, script);
    std::printf("%d frames, ended in frame %d at length %d\n", script.FrameCount(), endedAt,
                driver.State().serpent.length);
    return 0;
}
