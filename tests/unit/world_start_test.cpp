// The play state as the first frame finds it.
#include <gtest/gtest.h>

#include <memory>

#include "play/World.h"

namespace {

// Each test gets its own fixture, and so a World that has not yet taken a step. The window is
// declared before the world because the world refers to it: members are destroyed in reverse
// order, so the window outlives it.
class WorldStart : public ::testing::Test {
protected:
    MainWindow window{nullptr, L""};
    std::unique_ptr<World> world = std::make_unique<World>(window);
};

// Index 0 is the head. The body trails to its left along row 2, so the heading (1, 0) leads away
// from it.
TEST_F(WorldStart, LaysOutThreeCellsHeadingRight)
{
    const Serpent& s = world->serpent;
    ASSERT_EQ(s.length, 3);
    EXPECT_EQ(s.segments[0].position, (GridPos{2, 2}));
    EXPECT_EQ(s.segments[1].position, (GridPos{1, 2}));
    EXPECT_EQ(s.segments[2].position, (GridPos{0, 2}));
    EXPECT_EQ(world->heading, (GridPos{1, 0}));
}

TEST_F(WorldStart, WaitsAtTheDefaultPaceWithCountersAtZero)
{
    EXPECT_EQ(world->framesPerStep, 20);
    EXPECT_EQ(world->stepTimer, 0);
    EXPECT_EQ(world->hasteTimer, 0);
    EXPECT_FALSE(world->hasStarted);
    EXPECT_FALSE(world->hasEnded);
    // Addresses are compared, not values: both names must refer to one object, not to equal
    // copies.
    EXPECT_EQ(&world->gridGraphics, &world->graphics);
    EXPECT_EQ(&world->window, &window);
}

TEST_F(WorldStart, PlacesTheFirstFoodOnAFreeCell)
{
    const GridPos food = world->food.cell;
    EXPECT_GE(food.x, 0);
    EXPECT_LT(food.x, GridWidth);
    EXPECT_GE(food.y, 0);
    EXPECT_LT(food.y, GridHeight);
    for (int i = 0; i < world->serpent.length; ++i) {
        EXPECT_NE(food, world->serpent.segments[i].position);
    }
}

// Colours belong to indices, so later segments have theirs from the start.
TEST_F(WorldStart, ColoursEverySegmentByIndex)
{
    const PixelColor expected[] = {0xFFFF00, 0x0A8230, 0x12A030, 0x0A8230, 0x0A6420, 0x0A8230,
                                   0x12A030, 0x0A8230, 0x0A6420};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(world->serpent.segments[i].color, expected[i]) << "segment " << i;
    }
    // The loop stops at index 8; this checks the array's last slot.
    EXPECT_EQ(world->serpent.segments[MaxSegments - 1].color, 0x0A8230u);
}

}  // namespace
