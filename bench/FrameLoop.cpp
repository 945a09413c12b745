/*
 * Runs the frame loop on a given window and World, reading the clock after each present to get the
 * frame count, the time span and the longest gap. RunPacingChild does the same in a process of its
 * own and prints the result as one line, whose field order the reader in Pacing.cpp relies on.
 */
#include "FrameLoop.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>

#include "Clocks.h"
#include "play/PumpMessages.h"

namespace bench {

Pacing RunFrameLoop(MainWindow& window, World& world, double seconds)
{
    Pacing pacing;
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window.NativeSdlWindow());
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) {
        pacing.displayHz = mode.refresh_rate;
    }
    double first = 0.0;
    double previous = 0.0;
    MSG msg;
    while (PumpMessages(msg)) {
        world.graphics.ClearFrame();
        world.Advance();
        world.Paint();
        world.graphics.PresentFrame();
        const double now = WallSeconds();
        // The first present only sets the origin, so 601 frames over 10 seconds hold 600
        // intervals, or 60 a second.
        if (pacing.frames == 0) {
            first = now;
        } else {
            pacing.longestInterval = std::max(pacing.longestInterval, now - previous);
        }
        previous = now;
        ++pacing.frames;
        pacing.firstToLast = now - first;
        if (pacing.firstToLast >= seconds) {
            break;
        }
    }
    return pacing;
}

int RunPacingChild(double seconds)
{
    try {
        MainWindow window(nullptr, L"");
        World world(window);
        const Pacing pacing = RunFrameLoop(window, world, seconds);
        std::printf("%ld %.9f %.9f %d\n", pacing.frames, pacing.firstToLast, pacing.longestInterval,
                    pacing.displayHz);
        return 0;
    } catch (const KitException& e) {
        // Errors go to standard error, so standard output holds no numbers and the parent's parse
        // fails.
        std::fprintf(stderr, "%ls\n", e.Report().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return 1;
}

}  // namespace bench
