// The rules of a frame, driven through the window's key set.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "play_fixture.h"

namespace {

using namespace playtest;

// ---- Pace and start -------------------------------------------------------

struct PaceCase {
    const char* rule;
    std::vector<std::vector<unsigned char>> waitingFrames;  // keys held in each frame, then released
    // Keys pressed in the same frame as Enter, to show that this frame still reads the pace.
    std::vector<unsigned char> withEnter;
    std::int32_t framesPerStep;
    // GoogleTest finds this by argument lookup and prints the rule as the parameter, instead of
    // the bytes of the struct.
    friend void PrintTo(const PaceCase& c, std::ostream* os) { *os << c.rule; }
};

class Pace : public ::testing::TestWithParam<PaceCase>, protected PlayDriver {};

// Plays the waiting frames one by one, checking that no counter moves, then takes Enter and reads
// the pace that resulted.
TEST_P(Pace, IsChosenBeforeTheStart)
{
    const PaceCase& c = GetParam();
    for (const auto& keys : c.waitingFrames) {
        for (unsigned char key : keys) {
            Press(key);
        }
        Frame();
        // Each inner list stands for one frame, so its keys must not carry over. An empty list is
        // a frame with nothing held.
        ReleaseAll();
        ASSERT_FALSE(world->hasStarted);
        ASSERT_EQ(world->stepTimer, 0) << "nothing counts before the start";
        ASSERT_EQ(world->hasteTimer, 0);
    }
    Press(vk::Return);
    for (unsigned char key : c.withEnter) {
        Press(key);
    }
    Frame();
    EXPECT_TRUE(world->hasStarted);
    EXPECT_EQ(world->framesPerStep, c.framesPerStep);
    EXPECT_EQ(world->heading, Right) << "arrows are not read before the start";
}

// The cases fix the paces as 20, 15, 12 and 7 for keys 1 to 4, on digits and keypad alike. Within
// one frame the fastest held key wins; across frames the latest choice wins, even a slower one. So
// {4} then {1} gives 20, while {1, 4} together gives 7.
INSTANTIATE_TEST_SUITE_P(
    Keys, Pace,
    ::testing::Values(PaceCase{"none pressed", {}, {}, 20},
                      PaceCase{"digit 1 with keypad 4: the faster wins", {{Digit(1), Numpad(4)}}, {}, 7},
                      PaceCase{"digit 2 with keypad 3", {{Digit(2), Numpad(3)}}, {}, 12},
                      PaceCase{"keypad 2", {{Numpad(2)}}, {}, 15},
                      PaceCase{"digit 4", {{Digit(4)}}, {}, 7},
                      PaceCase{"a later, slower choice stands", {{Digit(4)}, {Numpad(1)}}, {}, 20},
                      PaceCase{"releasing keeps the pace last chosen", {{Digit(2)}, {}, {}}, {}, 15},
                      PaceCase{"Enter with digit 3 in one frame", {}, {Digit(3)}, 12},
                      PaceCase{"arrows held while waiting do nothing", {{vk::Down}, {vk::Up}}, {}, 20}));

TEST_F(PlayFixture, PaceKeysAndEnterChangeNothingAfterTheStart)
{
    Start();
    Hold({Digit(4), Numpad(3), vk::Return});
    Frame();
    EXPECT_EQ(world->framesPerStep, 20);
    // Start has already run one frame, which left both counters at 1. This second frame brings
    // them to 2, so Enter has not started play anew.
    EXPECT_EQ(world->stepTimer, 2);
    EXPECT_EQ(world->hasteTimer, 2);
}

TEST_F(PlayFixture, TheFrameThatTakesEnterAlreadyPlays)
{
    // Down is held together with Enter. The heading turns and both counters reach 1, so one frame
    // both starts play and runs its rules.
    Start({vk::Down});
    EXPECT_EQ(world->heading, Down);
    EXPECT_EQ(world->stepTimer, 1);
    EXPECT_EQ(world->hasteTimer, 1);
}

// ---- Steering -------------------------------------------------------------

const std::vector<GridPos> MovingRight{{10, 10}, {9, 10}, {8, 10}};
// Segments are listed head first. The head is at (10, 10) in all four, with the neck on the side
// away from the movement. Since y grows downwards, the serpent moving up has its neck at (10, 11).
const std::vector<GridPos> MovingLeft{{10, 10}, {11, 10}, {12, 10}};
const std::vector<GridPos> MovingUp{{10, 10}, {10, 11}, {10, 12}};
const std::vector<GridPos> MovingDown{{10, 10}, {10, 9}, {10, 8}};

struct SteerCase {
    const char* rule;
    std::vector<GridPos> serpent;
    // Kept apart from the serpent's shape, because the heading can turn between steps while the
    // body still lies as the last step left it.
    GridPos heading;
    std::vector<unsigned char> held;
    GridPos expected;
    friend void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.rule; }
};

class Steering : public ::testing::TestWithParam<SteerCase>, protected PlayDriver {};

// Lays the serpent after Start and runs one more frame, which at a pace of 20 is far from a step.
// Only the heading can change, so the check sees the choice of key alone.
TEST_P(Steering, FollowsTheChain)
{
    const SteerCase& c = GetParam();
    Start();
    Lay(c.serpent);
    world->heading = c.heading;
    for (unsigned char key : c.held) {
        Press(key);
    }
    Frame();
    EXPECT_EQ(world->heading, c.expected);
    EXPECT_EQ(world->serpent.segments[0].position, c.serpent[0]) << "no step in this frame";
}

// The order in which a case lists its keys does not matter: Down with Up gives Up. A key is
// refused when it points at the neck's cell, not when it opposes the heading. In the last two
// cases the heading is Up but the neck is still at (9, 10), so Left is refused, while Down aims at
// the free cell (10, 11) and is taken.
INSTANTIATE_TEST_SUITE_P(
    Chain, Steering,
    ::testing::Values(
        SteerCase{"no key keeps the heading", MovingRight, Right, {}, Right},
        SteerCase{"moving right, Left alone is passed over", MovingRight, Right, {vk::Left}, Right},
        SteerCase{"moving left, Right alone is passed over", MovingLeft, Left, {vk::Right}, Left},
        SteerCase{"moving down, Up is passed over and Left taken", MovingDown, Down, {vk::Up, vk::Left}, Left},
        SteerCase{"moving up, Up comes first and ends the chain", MovingUp, Up, {vk::Up, vk::Left}, Up},
        SteerCase{"Up before Down", MovingRight, Right, {vk::Down, vk::Up}, Up},
        SteerCase{"Down before Right", MovingRight, Right, {vk::Right, vk::Down}, Down},
        SteerCase{"a passed-over key lets the next one turn", MovingRight, Right, {vk::Left, vk::Down}, Down},
        SteerCase{"turned up since the last step: Left still points into the neck", MovingRight, Up,
                  {vk::Left}, Up},
        SteerCase{"turned up since the last step: Down may turn back", MovingRight, Up, {vk::Down}, Down}));

// Moving right: Up in a frame without a step, then Left alone, `gap` frames
// before the step or in the step's own frame. The serpent goes up.
class TwoTurnsInOneStep : public ::testing::TestWithParam<int>, protected PlayDriver {};

TEST_P(TwoTurnsInOneStep, NeverReverseIntoTheNeck)
{
    const int gap = GetParam();
    Start();
    Press(vk::Up);
    Frame();
    Release(vk::Up);
    Press(vk::Left);
    // Leaves exactly gap frames before the one that steps. With a pace of 20 and a gap of 5 the
    // timer is set to 14, five frames bring it to 19, and the sixth makes the step.
    world->stepTimer = world->framesPerStep - 1 - gap;
    Frames(gap + 1);
    ASSERT_EQ(world->stepTimer, 0) << "the step came";
    EXPECT_FALSE(world->hasEnded);
    // From (2, 2) the step goes up to (2, 1). Had Left been taken, it would have run into the neck
    // at (1, 2) and ended play.
    EXPECT_EQ(world->serpent.segments[0].position, (GridPos{2, 1}));
}

INSTANTIATE_TEST_SUITE_P(FramesBeforeTheStep, TwoTurnsInOneStep, ::testing::Values(0, 1, 5));

TEST_F(PlayFixture, AKeyHeldInTheFrameOfAStepTurnsThatStep)
{
    Start();
    Lay(MovingRight);
    // Brings the step to the very next frame, so the key pressed below has no earlier frame in
    // which to act. The head lands on (10, 11) and not (11, 10) only if keys are read before the
    // step.
    StepNextFrame();
    Press(vk::Down);
    Frame();
    EXPECT_EQ(world->serpent.segments[0].position, (GridPos{10, 11}));
}

// ---- Timing ---------------------------------------------------------------

struct Sample {
    // The values as they stand after a frame has run, so a step shows as a step timer already back
    // at 0.
    std::int32_t framesPerStep;
    std::int32_t stepTimer;
    std::int32_t hasteTimer;
    bool stepped;
};

struct TimingCase {
    int frame;  // running frame; the frame that takes Enter is 1
    Sample expected;
};

// At the default pace, with the serpent laid back at its start before every
// frame so that it never reaches a wall: a step shows as its head at (3, 2).
TEST_F(PlayFixture, PaceAndStepsFollowTheFrameCount)
{
    // This local name hides the fixture's Frames(), so the loop below runs single frames with
    // Frame().
    constexpr int Frames = 10000;
    // One entry more than there are frames, so that run[n] is frame n. Entry 0 stays unused.
    std::vector<Sample> run(Frames + 1);
    Press(vk::Return);
    for (int n = 1; n <= Frames; ++n) {
        Lay({{2, 2}, {1, 2}, {0, 2}});
        world->heading = Right;
        // Out of reach of a serpent that is put back every frame, so no meal changes its length
        // during the run.
        world->food.cell = {31, 23};
        Frame();
        Release(vk::Return);
        ASSERT_FALSE(world->hasEnded) << "frame " << n;
        run[n] = {world->framesPerStep, world->stepTimer, world->hasteTimer,
                  world->serpent.segments[0].position == GridPos{3, 2}};
    }

    // Every 500 running frames the haste counter returns to 0 and the pace loses one, so 20 falls
    // to 7 at frame 6500. The step is decided before the pace changes: in frame 3500 the count of
    // 13 is held against 14 and does not step. In frame 3501 the count is 14 against a pace of 13,
    // so a step must come at or above the pace; a test for equality would miss it and the serpent
    // would stop.
    const TimingCase cases[] = {
        {1, {20, 1, 1, false}},     // both counters start in the Enter frame
        {19, {20, 19, 19, false}},
        {20, {20, 0, 20, true}},    // the first step
        {40, {20, 0, 40, true}},
        {499, {20, 19, 499, false}},
        {500, {19, 0, 0, true}},    // the first quickening
        {519, {19, 0, 19, true}},
        {3500, {13, 13, 0, false}}, // 14 becomes 13 with the count already at 13 ...
        {3501, {13, 0, 1, true}},   // ... which passes it on the next frame
        {6499, {8, 5, 499, false}},
        {6500, {7, 6, 0, false}},   // the floor, reached with the count at 6 ...
        {6501, {7, 0, 1, true}},    // ... which steps at once
    };
    for (const TimingCase& c : cases) {
        const Sample& s = run[c.frame];
        EXPECT_EQ(s.framesPerStep, c.expected.framesPerStep) << "frame " << c.frame;
        EXPECT_EQ(s.stepTimer, c.expected.stepTimer) << "frame " << c.frame;
        EXPECT_EQ(s.hasteTimer, c.expected.hasteTimer) << "frame " << c.frame;
        EXPECT_EQ(s.stepped, c.expected.stepped) << "frame " << c.frame;
    }
    // Frames 7000 to 10000 hold seven more of these 500-frame marks, and none may take the pace
    // below its floor.
    for (int n = 6500; n <= Frames; ++n) {
        ASSERT_EQ(run[n].framesPerStep, 7) << "frame " << n;
    }
}

// ---- Steps ----------------------------------------------------------------

constexpr GridPos FarFood{20, 20};

struct StepCase {
    const char* rule;
    std::vector<GridPos> serpent;
    GridPos heading;
    std::vector<GridPos> after;  // empty: play ends and nothing moves
    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.rule; }
};

class Stepping : public ::testing::TestWithParam<StepCase>, protected PlayDriver {};

// One frame with a step due, for moves and endings alike. The food lies away from every path, so a
// change in length or food would be an error of the step itself.
TEST_P(Stepping, MovesOrEndsPlay)
{
    const StepCase& c = GetParam();
    Start();
    Lay(c.serpent);
    world->heading = c.heading;
    world->food.cell = FarFood;
    StepNextFrame();
    // Read after StepNextFrame, so the comparison below covers just the frame that steps.
    const std::int32_t haste = world->hasteTimer;
    Frame();

    const bool ends = c.after.empty();
    // When play ends the serpent must still lie as it was laid: the refused step moves no segment.
    const std::vector<GridPos>& expected = ends ? c.serpent : c.after;
    EXPECT_EQ(world->hasEnded, ends);
    ASSERT_EQ(world->serpent.length, static_cast<std::int32_t>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(world->serpent.segments[i].position, expected[i]) << "segment " << i;
    }
    EXPECT_EQ(world->food.cell, FarFood);
    EXPECT_EQ(world->stepTimer, 0);
    EXPECT_EQ(world->hasteTimer, haste + 1) << "haste counts in the frame that ends play too";
}

// The wall cases fix the grid at x 0 to 31 and y 0 to 23. The last two cases differ by one
// segment: both step down to (5, 6), but with four segments that is the tail, which moves away,
// and with five it is body, because the tail is at (4, 6), and play ends.
INSTANTIATE_TEST_SUITE_P(
    Cells, Stepping,
    ::testing::Values(
        StepCase{"a plain step", MovingRight, Right, {{11, 10}, {10, 10}, {9, 10}}},
        StepCase{"off the right wall", {{31, 5}, {30, 5}, {29, 5}}, Right, {}},
        StepCase{"off the left wall", {{0, 5}, {1, 5}, {2, 5}}, Left, {}},
        StepCase{"off the top row: y of -1", {{5, 0}, {5, 1}, {5, 2}}, Up, {}},
        StepCase{"off the bottom row", {{5, 23}, {5, 22}, {5, 21}}, Down, {}},
        StepCase{"down the last column", {{31, 5}, {30, 5}, {29, 5}}, Down, {{31, 6}, {31, 5}, {30, 5}}},
        StepCase{"into the first column and row", {{1, 0}, {2, 0}, {3, 0}}, Left, {{0, 0}, {1, 0}, {2, 0}}},
        StepCase{"into the neck", MovingRight, Left, {}},
        StepCase{"into the body", {{5, 5}, {6, 5}, {6, 6}, {5, 6}, {4, 6}}, Down, {}},
        StepCase{"onto the cell the tail leaves", {{5, 5}, {6, 5}, {6, 6}, {5, 6}}, Down,
                 {{5, 6}, {5, 5}, {6, 5}, {6, 6}}}));

// Three meals in a row take the length from 3 to 6, with the head going from (10, 10) to (13, 10).
TEST_F(PlayFixture, AMealGrowsTheSerpentWithTheTailKeptAndColoursByIndex)
{
    Start();
    Lay(MovingRight);
    world->heading = Right;
    // Head first, as the World gives them; the body's pattern by index.
    const PixelColor colours[] = {0xFFFF00, 0x0A8230, 0x12A030, 0x0A8230, 0x0A6420, 0x0A8230};
    for (int meal = 1; meal <= 3; ++meal) {
        // Copied before the step, since after a meal each old segment must be found one index
        // further back, the old tail included.
        std::vector<GridPos> before;
        for (int i = 0; i < world->serpent.length; ++i) {
            before.push_back(world->serpent.segments[i].position);
        }
        const GridPos food{before[0].x + 1, before[0].y};
        // Put straight ahead of the head, overriding whatever cell the last meal chose, so that
        // each step is a meal.
        world->food.cell = food;
        StepNextFrame();
        Frame();

        const Serpent& s = world->serpent;
        ASSERT_EQ(s.length, 3 + meal);
        EXPECT_EQ(s.segments[0].position, food);
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(s.segments[i + 1].position, before[i]) << "the tail stays where it was";
        }
        for (int i = 0; i < s.length; ++i) {
            // A colour belongs to the index and not to the cell: the old head's cell becomes
            // segment 1 and must take the body's colour.
            EXPECT_EQ(s.segments[i].color, colours[i]) << "segment " << i;
            EXPECT_NE(world->food.cell, s.segments[i].position) << "the next food is free";
        }
    }
}

// A serpent over all but a few cells: whatever the seed, the next food lands
// on one of the cells left free, never under the new head or the kept tail.
TEST_F(PlayFixture, TheNextFoodLandsOnACellLeftFree)
{
    const std::vector<GridPos> path = GridPath();
    // Index of the head on the path. The serpent covers entries 0 to Head, the meal adds Head + 1,
    // and 6 cells remain free.
    constexpr std::size_t Head = GridCells - 8;
    for (unsigned seed = 0; seed < 50; ++seed) {
        // The old World has to go first. The assignment below builds the new one before it
        // releases the old, so without this two would exist on one window at once.
        world = nullptr;
        world = std::make_unique<World>(window);
        world->randomGenerator.seed(seed);
        Start();
        Lay(AlongPath(path, Head));
        // The difference between neighbouring path cells is the unit step that leads onto the
        // food, whichever way the path runs there.
        world->heading = {path[Head + 1].x - path[Head].x, path[Head + 1].y - path[Head].y};
        world->food.cell = path[Head + 1];
        StepNextFrame();
        Frame();
        ASSERT_FALSE(world->hasEnded);
        ASSERT_EQ(world->serpent.length, static_cast<std::int32_t>(Head + 2));
        // The search starts just past the eaten cell, so food on the serpent, its new head or its
        // kept tail is not found and fails.
        const auto free = std::find(path.begin() + Head + 2, path.end(), world->food.cell);
        EXPECT_NE(free, path.end()) << "seed " << seed;
    }
}

TEST_F(PlayFixture, AMealThatFillsTheGridEndsPlay)
{
    const std::vector<GridPos> path = GridPath();
    // The serpent covers all cells but the last. Eating there leaves no cell for the next food.
    constexpr std::size_t Head = GridCells - 2;
    Start();
    Lay(AlongPath(path, Head));
    world->heading = Left;  // from (1, 23) to (0, 23), the last cell
    world->food.cell = path[Head + 1];
    StepNextFrame();
    Frame();
    EXPECT_TRUE(world->hasEnded);
    // The meal is completed before play ends, unlike a step into a wall: the serpent has grown,
    // with its head on the last cell of the path and its tail still on the first.
    EXPECT_EQ(world->serpent.length, GridCells);
    EXPECT_EQ(world->serpent.segments[0].position, path.back());
    EXPECT_EQ(world->serpent.segments[GridCells - 1].position, path.front());
}

TEST_F(PlayFixture, NothingChangesAfterTheEnd)
{
    Start();
    // The head stands in the last column with the heading still Right from the start, so the next
    // step leaves the grid.
    Lay({{31, 5}, {30, 5}, {29, 5}});
    StepNextFrame();
    Frame();
    ASSERT_TRUE(world->hasEnded);
    const Frozen ended = Freeze(*world);
    const std::vector<PixelColor> picture = CopyFrame();

    for (unsigned char key : GameKeys) {
        Press(key);
        // 30 frames are more than the slowest pace of 20, so a step still running would have
        // shown.
        Frames(30);
        EXPECT_TRUE(Freeze(*world) == ended) << "after key 0x" << std::hex << int{key};
        Release(key);
    }
    Hold({vk::Return, vk::Down, Digit(4), Numpad(4)});
    // 600 frames pass the 500 of a quickening, so a haste counter still running would show too.
    Frames(600);
    EXPECT_TRUE(Freeze(*world) == ended);
    EXPECT_TRUE(SameFrame(CopyFrame(), picture, "after-the-end"));
}

}  // namespace
