// A World on a real kit window, run frame by frame as the frame loop runs
// it, with the keys handed to the window as key messages.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/MainWindow.h"
#include "platform/VirtualKeys.h"
#include "play/World.h"

inline void PrintTo(const GridPos& p, std::ostream* os) { *os << '(' << p.x << ", " << p.y << ')'; }

namespace playtest {

constexpr unsigned char Digit(int n) { return static_cast<unsigned char>(vk::Digit0 + n); }
constexpr unsigned char Numpad(int n) { return static_cast<unsigned char>(vk::Numpad0 + n); }

// Every key the game reads.
constexpr unsigned char GameKeys[] = {vk::Return, vk::Up,    vk::Down,  vk::Left,  vk::Right,
                                      Digit(1),   Digit(2),  Digit(3),  Digit(4),  Numpad(1),
                                      Numpad(2),  Numpad(3), Numpad(4)};

constexpr GridPos Right{1, 0};
constexpr GridPos Left{-1, 0};
constexpr GridPos Up{0, -1};
constexpr GridPos Down{0, 1};

// One window per process: make a driver, never two at once.
class PlayDriver {
protected:
    MainWindow window{nullptr, L""};
    std::unique_ptr<World> world = std::make_unique<World>(window);

    void Press(unsigned char key);
    void Release(unsigned char key);
    void Hold(std::initializer_list<unsigned char> keys);
    void ReleaseAll();

    // ClearFrame, Advance, Paint: one turn of the frame loop.
    void Frame();
    void Frames(int count);
    // The frame that takes Enter, with `alsoHeld` held too; all released after.
    void Start(std::initializer_list<unsigned char> alsoHeld = {});

    // Lays the serpent head first; the colours stay as the World gave them.
    void Lay(std::initializer_list<GridPos> cells);
    void Lay(const std::vector<GridPos>& cells);
    // The next frame's count reaches the pace: it steps.
    void StepNextFrame() { world->stepTimer = world->framesPerStep - 1; }

    std::vector<PixelColor> CopyFrame() const;
    PixelColor PixelAt(int x, int y) const;
};

class PlayFixture : public ::testing::Test, protected PlayDriver {};

// Everything the rules touch, to see that an ended game stays as it is.
struct Frozen {
    std::vector<GridPos> cells;
    GridPos food;
    std::int32_t framesPerStep, stepTimer, hasteTimer;
    bool hasStarted, hasEnded;
    GridPos heading;
    std::mt19937 generator;
    friend bool operator==(const Frozen&, const Frozen&) = default;
};
Frozen Freeze(const World& world);

// The grid's cells in one path, each next to the one before: row by row,
// every other row right to left.
std::vector<GridPos> GridPath();
// A serpent along the path from `head` back to the path's start: stepping on
// to path[head + 1] never runs into it.
std::vector<GridPos> AlongPath(const std::vector<GridPos>& path, std::size_t head);

// The frame, cell by cell: on a mismatch both pictures are saved as PNG and
// the message says where, and names the first differing pixel.
::testing::AssertionResult SameFrame(const std::vector<PixelColor>& actual,
                                     const std::vector<PixelColor>& expected, const std::string& name);

}  // namespace playtest
