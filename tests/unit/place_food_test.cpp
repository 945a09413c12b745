// The food's draw rule, driven by a scripted source of 32-bit values.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "play/Food.h"

namespace {

// Hands out the given values in order and counts what was drawn.
struct ScriptedSource {
    std::vector<std::uint32_t> values;
    std::size_t next = 0;
    // The call to at() throws once the script runs out, so a rule that draws more often than a
    // case foresees fails the test instead of reading past the end.
    std::uint32_t operator()() { return values.at(next++); }
};

Serpent StartSerpent()
{
    Serpent serpent;
    serpent.length = 3;
    serpent.segments[0].position = {2, 2};
    serpent.segments[1].position = {1, 2};
    serpent.segments[2].position = {0, 2};
    return serpent;
}

struct DrawCase {
    const char* rule;
    std::vector<std::uint32_t> draws;
    GridPos cell;
    // Counts the dropped draws too, so a case can tell a value that was refused from one that was
    // never asked for.
    std::size_t drawsUsed;
    friend void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.rule; }
};

class PlaceFoodRule : public ::testing::TestWithParam<DrawCase> {};

TEST_P(PlaceFoodRule, TakesTheCellTheDrawsGive)
{
    const DrawCase& c = GetParam();
    ScriptedSource source{c.draws};
    Food food;
    PlaceFood(food, source, StartSerpent());
    EXPECT_EQ(food.cell, c.cell) << c.rule;
    EXPECT_EQ(source.next, c.drawsUsed) << c.rule;
}

// The bound is 4294967280, the largest multiple of 24 that fits in 32 bits; dropping the 16 values
// from there up keeps the rows equally likely. Just below it, 4294967279 % 24 gives 23. In the
// covered-cell case, 1 and 2 give the body cell (1, 2), so both column and row are drawn again: 40
// & 31 is 8 and 27 % 24 is 3.
INSTANTIATE_TEST_SUITE_P(
    Draws, PlaceFoodRule,
    ::testing::Values(
        DrawCase{"column from the low 5 bits: all bits set gives 31", {4294967295u, 5}, {31, 5}, 2},
        DrawCase{"row draw at the bound is dropped, the column stays", {7, 4294967280u, 9}, {7, 9}, 3},
        DrawCase{"every value above the bound is dropped", {7, 4294967295u, 4294967288u, 30}, {7, 6}, 4},
        DrawCase{"the largest value below the bound gives row 23", {3, 4294967279u}, {3, 23}, 2},
        DrawCase{"a covered cell is drawn again as a whole", {1, 2, 40, 27}, {8, 3}, 4},
        DrawCase{"the head's cell is covered too", {2, 2, 0, 3}, {0, 3}, 4}));

TEST(PlaceFood, NeverLandsOnTheSerpent)
{
    // A serpent along the top three rows leaves 672 free cells.
    Serpent serpent;
    serpent.length = 96;
    for (int i = 0; i < serpent.length; ++i) {
        serpent.segments[i].position = {i % GridWidth, i / GridWidth};
    }
    std::mt19937 generator(12345);
    // The seed is fixed, so each run draws the same cells. One cell in eight is covered, so some
    // 250 of the 2000 rounds should need a second draw.
    for (int round = 0; round < 2000; ++round) {
        Food food;
        PlaceFood(food, generator, serpent);
        ASSERT_GE(food.cell.y, 3);
        ASSERT_LT(food.cell.y, GridHeight);
        ASSERT_GE(food.cell.x, 0);
        ASSERT_LT(food.cell.x, GridWidth);
    }
}

}  // namespace
