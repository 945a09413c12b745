// The running frame loop allocates nothing: thousands of frames, each run as
// the entry point runs it (the message step, ClearFrame, Advance, Paint and,
// every tenth frame, PresentFrame), from the start screen through steps and
// meals to the end, with every operator new of the binary counted.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>

#include "CountingNew.h"
#include "play/PumpMessages.h"
#include "play/World.h"
#include "tests/support/KitFixture.h"

namespace {

constexpr int Frames = 3000;
constexpr int StartScreenFrames = 100;
// The dummy driver's present waits out a 60 Hz period: 300 presents, five
// seconds; the frames between them run at once.
constexpr int PresentEvery = 10;
constexpr int MealsBeforeTheWall = 40;
constexpr int FoodAhead = 3;  // cells along the lap in front of the head

constexpr GridPos Right{1, 0}, Down{0, 1}, Left{-1, 0}, Up{0, -1};

// The lap: a ring of cells round which the serpent is steered clockwise,
// from its start at (2, 2) heading right. 92 cells, far more than it grows.
constexpr int LapLeft = 2, LapRight = 29, LapTop = 2, LapBottom = 21;

// The heading the lap wants on `cell`, reached with `heading`.
GridPos LapHeading(GridPos cell, GridPos heading)
{
    if (heading == Right && cell.x == LapRight) {
        return Down;
    }
    if (heading == Down && cell.y == LapBottom) {
        return Left;
    }
    if (heading == Left && cell.x == LapLeft) {
        return Up;
    }
    if (heading == Up && cell.y == LapTop) {
        return Right;
    }
    return heading;
}

// Keeps the food on one of the next `FoodAhead` cells of the lap, moving it
// there (after PlaceFood has put it anywhere) when it is not.
void KeepFoodAhead(World& world)
{
    GridPos cell = world.serpent.segments[0].position;
    GridPos heading = world.heading;
    for (int i = 0; i < FoodAhead; ++i) {
        heading = LapHeading(cell, heading);
        cell = {cell.x + heading.x, cell.y + heading.y};
        if (cell == world.food.cell) {
            return;
        }
    }
    world.food.cell = cell;
}

SDL_Scancode ArrowFor(GridPos heading)
{
    return heading == Right ? SDL_SCANCODE_RIGHT
         : heading == Down  ? SDL_SCANCODE_DOWN
         : heading == Left  ? SDL_SCANCODE_LEFT
                            : SDL_SCANCODE_UP;
}

// One arrow held at a time, its events through SDL's queue, as a player's
// keys arrive.
class Arrows {
public:
    explicit Arrows(const MainWindow& window) : window(window) {}

    void Hold(SDL_Scancode key)
    {
        if (key != held) {
            Release();
            testkit::PushKey(window, key, true);
            held = key;
        }
    }

    void Release()
    {
        if (held != SDL_SCANCODE_UNKNOWN) {
            testkit::PushKey(window, held, false);
            held = SDL_SCANCODE_UNKNOWN;
        }
    }

private:
    const MainWindow& window;
    SDL_Scancode held = SDL_SCANCODE_UNKNOWN;
};

TEST(FrameLoopMemory, TheCounterSeesOperatorNew)
{
    const long before = counting_new::Allocations();
    auto p = std::make_unique<int>(1);
    EXPECT_EQ(counting_new::Allocations() - before, 1);
}

TEST(FrameLoopMemory, AllocatesNothingFromTheStartScreenThroughMealsToTheEnd)
{
    MainWindow window(nullptr, L"");
    World world(window);
    Arrows arrows(window);
    MSG msg;
    int steps = 0;
    int meals = 0;
    int endedFrames = 0;

    const long before = counting_new::Allocations();
    for (int frame = 0; frame < Frames; ++frame) {
        if (frame == StartScreenFrames) {  // the fastest pace, and go
            testkit::PushKey(window, SDL_SCANCODE_4, true);
            testkit::PushKey(window, SDL_SCANCODE_RETURN, true);
        } else if (frame == StartScreenFrames + 1) {
            testkit::PushKey(window, SDL_SCANCODE_4, false);
            testkit::PushKey(window, SDL_SCANCODE_RETURN, false);
        } else if (world.hasStarted && !world.hasEnded) {
            if (meals < MealsBeforeTheWall) {
                arrows.Hold(ArrowFor(LapHeading(world.serpent.segments[0].position, world.heading)));
            } else {
                arrows.Release();  // straight on into the wall
            }
        }
        const GridPos head = world.serpent.segments[0].position;
        const int length = world.serpent.length;

        ASSERT_TRUE(PumpMessages(msg));
        world.graphics.ClearFrame();
        world.Advance();
        world.Paint();
        if (frame % PresentEvery == 0) {
            world.graphics.PresentFrame();
        }

        steps += world.serpent.segments[0].position == head ? 0 : 1;
        meals += world.serpent.length - length;
        endedFrames += world.hasEnded ? 1 : 0;
        if (world.hasStarted && !world.hasEnded && meals < MealsBeforeTheWall) {
            KeepFoodAhead(world);
        }
    }
    const long allocations = counting_new::Allocations() - before;

    EXPECT_EQ(allocations, 0) << "operator new was called in the running frame loop";
    // The run went where it was meant to.
    EXPECT_GT(steps, MealsBeforeTheWall * FoodAhead);
    EXPECT_EQ(meals, MealsBeforeTheWall);
    EXPECT_GT(endedFrames, Frames / 2);
}

}  // namespace
