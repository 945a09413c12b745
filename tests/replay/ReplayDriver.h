// Drives the real World frame by frame from held keys: each change of a key
// becomes an SDL key event, taken by the frame loop's own message step, so
// the replay goes the whole way a player's keys go.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "KeyScript.h"
#include "play/World.h"
#include "platform/MainWindow.h"

class ReplayDriver {
public:
    // A World whose food generator is seeded with `seed`, its first food
    // placed anew from it, so that every run of a script sees the same food.
    explicit ReplayDriver(std::uint32_t seed);

    // One turn of the frame loop with `held` down: messages, clear, update,
    // drawing. The present is left out: the replay runs faster than a display.
    void RunFrame(const HeldKeys& held);

    int Frame() const { return frame; }
    const World& State() const { return *world; }
    const PixelColor* Pixels() const { return world->graphics.Pixels(); }

    // The play state on one line: phase, counters, pace, heading, food, cells.
    std::string StateLine() const;

private:
    MainWindow window{nullptr, L""};
    std::unique_ptr<World> world;
    HeldKeys held;
    int frame = 0;
};
