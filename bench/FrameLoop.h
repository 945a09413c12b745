// The program's own frame loop, timed at every present.
#pragma once

#include "play/World.h"

namespace bench {

// The kit's rate where the display gives none.
inline constexpr double UnknownRateHz = 60.0;

struct Pacing {
    int displayHz = 0;  // as the display reports it; 0 where it gives none
    long frames = 0;
    double firstToLast = 0.0;      // seconds from the first present to the last
    double longestInterval = 0.0;  // seconds between two presents
    double FramesPerSecond() const
    {
        return firstToLast > 0 ? static_cast<double>(frames - 1) / firstToLast : 0.0;
    }
};

// Runs the loop as the entry point does (the message step, ClearFrame,
// Advance, Paint, PresentFrame) until `seconds` have passed since the first
// present, or the quit message comes.
Pacing RunFrameLoop(MainWindow& window, World& world, double seconds);

// The child process of the dummy-driver run: makes its own window and World,
// runs the loop and prints "frames firstToLast longestInterval displayHz".
// Returns the exit status.
int RunPacingChild(double seconds);

}  // namespace bench
