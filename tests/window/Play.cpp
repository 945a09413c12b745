#include "Play.h"

#include <X11/keysym.h>

#include <stdexcept>
#include <thread>

#include "PlayFrame.h"

namespace {

using namespace std::chrono_literals;

// Enter is taken in the next frame; this allows for a loaded machine.
constexpr auto StartTimeout = 5s;
// Thirty steps of seven frames take some four seconds at 60 Hz.
constexpr auto PlayTimeout = 20s;
// Half a second is some thirty frames: four steps would have changed it.
constexpr auto StillFor = 500ms;

}  // namespace

void StartPlay(GameRun& game) { game.HoldKeys({XK_4, XK_Return}); }

Picture AwaitPlay(const GameRun& game)
{
    using namespace play_frame;
    const auto deadline = std::chrono::steady_clock::now() + StartTimeout;
    for (;;) {
        Picture frame = game.Screenshot();
        if (frame.At(BorderOuter.x0, BorderOuter.y0) == BorderBlue) {
            return frame;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            throw std::runtime_error("play never started: no border");
        }
        std::this_thread::sleep_for(20ms);
    }
}

Picture AwaitEndOfPlay(const GameRun& game)
{
    using namespace play_frame;
    const auto deadline = std::chrono::steady_clock::now() + PlayTimeout;
    while (ReadStraightSerpent(ReadCells(game.Screenshot(), EndPictureBox)).headColumn != Columns - 1) {
        if (std::chrono::steady_clock::now() >= deadline) {
            throw std::runtime_error("the head never reached the last column");
        }
        std::this_thread::sleep_for(20ms);
    }
    return game.AwaitStillPicture(StillFor, PlayTimeout);
}
