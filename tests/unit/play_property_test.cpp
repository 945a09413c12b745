// Random key states over a long run: whatever the player does, the serpent
// stays whole on the grid, the food on a free cell, and an ended game frozen.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>
#include <vector>

#include "play_fixture.h"

namespace {

using namespace playtest;

bool IsOnGrid(GridPos c) { return c.x >= 0 && c.x < GridWidth && c.y >= 0 && c.y < GridHeight; }

bool AreNeighbours(GridPos a, GridPos b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

::testing::AssertionResult IsSound(const World& w)
{
    const Serpent& s = w.serpent;
    if (s.length < 3 || s.length > MaxSegments) {
        return ::testing::AssertionFailure() << "length " << s.length;
    }
    for (int i = 0; i < s.length; ++i) {
        const GridPos cell = s.segments[i].position;
        if (!IsOnGrid(cell)) {
            return ::testing::AssertionFailure() << "segment " << i << " off the grid";
        }
        if (i > 0 && !AreNeighbours(cell, s.segments[i - 1].position)) {
            return ::testing::AssertionFailure() << "segment " << i << " apart from the one before";
        }
        // A full grid ends play with the last meal under the head.
        if (cell == w.food.cell && s.length < GridCells) {
            return ::testing::AssertionFailure() << "food under segment " << i;
        }
    }
    if (!IsOnGrid(w.food.cell)) {
        return ::testing::AssertionFailure() << "food off the grid";
    }
    return ::testing::AssertionSuccess();
}

class RandomPlay : public ::testing::Test, protected PlayDriver {
protected:
    const std::vector<GridPos> path = GridPath();

    // A new game on the same World, as a fresh one would start it, but every
    // other game from a serpent of any length along the grid's path, so long
    // bodies and crowded grids come up too.
    void NewGame(std::mt19937& chance)
    {
        if (chance() % 2 == 0) {
            Lay({StartHead, {StartHead.x - 1, StartHead.y}, {StartHead.x - 2, StartHead.y}});
            world->heading = Right;
        } else {
            const std::size_t head = StartLength - 1 + chance() % (GridCells - 1 - StartLength);
            Lay(AlongPath(path, head));
            world->heading = {path[head + 1].x - path[head].x, path[head + 1].y - path[head].y};
        }
        PlaceFood(world->food, world->randomGenerator, world->serpent);
        world->framesPerStep = StartFramesPerStep;
        world->stepTimer = 0;
        world->hasteTimer = 0;
        world->hasStarted = false;
        world->hasEnded = false;
    }
};

TEST_F(RandomPlay, KeepsTheSerpentWholeAndAnEndedGameFrozen)
{
    constexpr int Frames = 300000;
    constexpr unsigned ToggleOdds = 40;      // a key changes about every 40 frames
    constexpr int FramesFrozen = 60;         // watched after an end, then a new game
    constexpr int PaintEvery = 50;           // drawing is checked by its own tests
    std::mt19937 chance(20261221);
    world->randomGenerator.seed(chance());
    std::array<bool, std::size(GameKeys)> held{};

    int games = 0;
    int steps = 0;
    int longest = 0;
    int meals = 0;
    int frozenFor = 0;
    Frozen ended;
    for (int frame = 0; frame < Frames; ++frame) {
        for (std::size_t k = 0; k < held.size(); ++k) {
            if (chance() % ToggleOdds == 0) {
                held[k] = !held[k];
                held[k] ? Press(GameKeys[k]) : Release(GameKeys[k]);
            }
        }
        if (world->hasEnded && ++frozenFor > FramesFrozen) {
            NewGame(chance);
            frozenFor = 0;
            ++games;
        }

        const bool paint = frame % PaintEvery == 0;
        if (paint) {
            world->graphics.ClearFrame();
        }
        const bool wasEnded = world->hasEnded;
        const std::int32_t length = world->serpent.length;
        world->Advance();
        if (paint) {
            world->Paint();
        }
        steps += world->hasStarted && !world->hasEnded && world->stepTimer == 0;
        longest = std::max(longest, world->serpent.length);
        meals += world->serpent.length > length;

        ASSERT_TRUE(IsSound(*world)) << "frame " << frame;
        if (wasEnded) {
            ASSERT_TRUE(Freeze(*world) == ended) << "frame " << frame << ": an ended game changed";
        } else if (world->hasEnded) {
            ended = Freeze(*world);
        }
    }
    // The run must have played, not idled: many games and steps, long bodies.
    EXPECT_GT(games, 100);
    EXPECT_GT(steps, 10000);
    EXPECT_GT(meals, 10);
    EXPECT_GT(longest, 700);
}

}  // namespace
