/*
 * Drives a World through its window, one frame at a time, and takes snapshots to compare. Key
 * helpers build Windows key messages and hand them straight to the window, Frame then lets the
 * World advance and paint, and CopyFrame, PixelAt and Freeze read the outcome. Lay and the path
 * helpers put the serpent where a test needs it without playing there. SameFrame compares two
 * copied frames and writes both out when they differ.
 */
#include "play_fixture.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "platform/WinApi.h"
#include "tests/support/FramePng.h"

namespace playtest {

namespace {

constexpr int Width = Graphics::ScreenWidth;
constexpr int Height = Graphics::ScreenHeight;

void Dispatch(const MainWindow& window, UINT message, unsigned char key, LPARAM lParam)
{
    // The message skips the queue, so the window has handled it by the time this returns and no
    // pump is needed before the next frame.
    MSG m{window.Handle(), message, key, lParam};
    DispatchMessageW(&m);
}

std::string SavePng(const std::vector<PixelColor>& frame, const std::string& path)
{
    WriteFramePng(path, frame.data(), Width, Height);
    return path;
}

}  // namespace

// An lParam of 1 is a repeat count of one with the was-down bit clear, which marks a first press
// and not an auto-repeat.
void PlayDriver::Press(unsigned char key) { Dispatch(window, WM_KEYDOWN, key, 1); }

void PlayDriver::Release(unsigned char key)
{
    // A Windows key-up carries the was-down bit and the transition bit, bit 31, beside its repeat
    // count.
    Dispatch(window, WM_KEYUP, key, 1 | KeyWasDownBit | (LPARAM{1} << 31));
}

void PlayDriver::Hold(std::initializer_list<unsigned char> keys)
{
    for (unsigned char key : keys) {
        Press(key);
    }
}

void PlayDriver::ReleaseAll()
{
    for (unsigned char key : GameKeys) {
        Release(key);
    }
}

void PlayDriver::Frame()
{
    world->graphics.ClearFrame();
    world->Advance();
    world->Paint();
}

void PlayDriver::Frames(int count)
{
    for (int i = 0; i < count; ++i) {
        Frame();
    }
}

void PlayDriver::Start(std::initializer_list<unsigned char> alsoHeld)
{
    // Enter and the other keys go down before the single frame, so one Advance sees them together.
    Press(vk::Return);
    Hold(alsoHeld);
    Frame();
    ReleaseAll();
}

void PlayDriver::Lay(std::initializer_list<GridPos> cells) { Lay(std::vector<GridPos>(cells)); }

void PlayDriver::Lay(const std::vector<GridPos>& cells)
{
    // Nothing here checks the count, so the cells must fit the segment array. Heading and food
    // stay as they were; a test that depends on them sets them itself.
    world->serpent.length = static_cast<std::int32_t>(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        world->serpent.segments[i].position = cells[i];
    }
}

std::vector<PixelColor> PlayDriver::CopyFrame() const
{
    const PixelColor* pixels = world->graphics.Pixels();
    return std::vector<PixelColor>(pixels, pixels + Width * Height);
}

PixelColor PlayDriver::PixelAt(int x, int y) const { return world->graphics.Pixels()[y * Width + x]; }

Frozen Freeze(const World& w)
{
    // The values are matched to Frozen's members by position, so a change to the order there must
    // be made here too.
    Frozen f{{}, w.food.cell, w.framesPerStep, w.stepTimer, w.hasteTimer, w.hasStarted, w.hasEnded, w.heading,
             w.randomGenerator};
    for (int i = 0; i < w.serpent.length; ++i) {
        f.cells.push_back(w.serpent.segments[i].position);
    }
    return f;
}

std::vector<GridPos> GridPath()
{
    std::vector<GridPos> path;
    for (int y = 0; y < GridHeight; ++y) {
        for (int i = 0; i < GridWidth; ++i) {
            // Row 0 ends at its right edge and row 1 starts right below it, which keeps neighbours
            // in the list neighbours on the grid.
            path.push_back({y % 2 == 0 ? i : GridWidth - 1 - i, y});
        }
    }
    return path;
}

std::vector<GridPos> AlongPath(const std::vector<GridPos>& path, std::size_t head)
{
    // Skipping size - 1 - head entries from the back lands on path[head]. With head 2 the result
    // is path[2], path[1], path[0]. The head must be a valid index.
    return std::vector<GridPos>(path.rbegin() + static_cast<std::ptrdiff_t>(path.size() - 1 - head), path.rend());
}

::testing::AssertionResult SameFrame(const std::vector<PixelColor>& actual,
                                     const std::vector<PixelColor>& expected, const std::string& name)
{
    // Only the end of actual is given, so expected must hold at least as many pixels.
    const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin());
    if (a == actual.end()) {
        return ::testing::AssertionSuccess();
    }
    const auto at = a - actual.begin();
    const std::filesystem::path dir = std::filesystem::current_path();
    std::ostringstream out;
    out << std::hex << "frame " << name << " differs first at (" << std::dec << at % Width << ", "
        << at / Width << "): 0x" << std::hex << *a << " instead of 0x" << *e << "; saved "
        << SavePng(actual, (dir / (name + "-actual.png")).string()) << " and "
        << SavePng(expected, (dir / (name + "-expected.png")).string());
    return ::testing::AssertionFailure() << out.str();
}

}  // namespace playtest
