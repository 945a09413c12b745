// What a frame shows, phase by phase, pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "pictures/end/EndPicture.h"
#include "play/Layout.h"
#include "play_fixture.h"

namespace {

using namespace playtest;

constexpr int Width = Graphics::ScreenWidth;
constexpr int Height = Graphics::ScreenHeight;

// Inclusive pixel box.
struct Box {
    int x0, y0, x1, y1;
    bool Holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

constexpr Box TitleBox{290, 225, 503, 385};
constexpr Box BorderOuter{70, 50, 721, 541};
constexpr Box BorderInner{74, 54, 717, 537};

void Fill(World& world, PixelColor colour)
{
    std::fill(world.graphics.Pixels(), world.graphics.Pixels() + Width * Height, colour);
}

// Where the frame holds `colour`, as boxes would list it: true when the
// pixels of that colour are exactly those in `box`.
::testing::AssertionResult ColourFillsExactly(const PixelColor* frame, PixelColor colour, Box box)
{
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if ((frame[y * Width + x] == colour) != box.Holds(x, y)) {
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is 0x" << std::hex
                                                     << frame[y * Width + x];
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Before the start only the title picture is drawn: whatever the frame held
// outside its box stays, and inside the box every pixel is written, the same
// whatever was there.
TEST_F(PlayFixture, BeforeTheStartOnlyTheTitlePictureIsDrawn)
{
    constexpr PixelColor Marks[] = {0x123456, 0xEDCBA9};
    std::vector<PixelColor> frames[2];
    for (int i = 0; i < 2; ++i) {
        Fill(*world, Marks[i]);
        world->Advance();
        world->Paint();
        frames[i] = CopyFrame();
    }
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * Width + x);
            if (TitleBox.Holds(x, y)) {
                ASSERT_EQ(frames[0][at], frames[1][at]) << "(" << x << ", " << y << ") in the title box";
            } else {
                ASSERT_EQ(frames[0][at], Marks[0]) << "(" << x << ", " << y << ") outside the title box";
                ASSERT_EQ(frames[1][at], Marks[1]) << "(" << x << ", " << y << ") outside the title box";
            }
        }
    }
}

// The frame that takes Enter draws the grid and no title picture.
TEST_F(PlayFixture, TheFrameThatTakesEnterShowsTheGrid)
{
    constexpr PixelColor Mark = 0x123456;
    world->food.cell = {31, 0};  // serpent and food clear of the title box
    Fill(*world, Mark);
    Press(vk::Return);
    world->Advance();
    world->Paint();
    for (int y = TitleBox.y0; y <= TitleBox.y1; ++y) {
        for (int x = TitleBox.x0; x <= TitleBox.x1; ++x) {
            ASSERT_EQ(PixelAt(x, y), Mark) << "(" << x << ", " << y << ")";
        }
    }
    EXPECT_EQ(PixelAt(70, 50), BorderRgb);
    EXPECT_EQ(PixelAt(77 + 40, 57 + 40), HeadRgb);
    EXPECT_EQ(PixelAt(77 + 620, 57), FoodRgb);
}

struct CellCase {
    GridPos cell;
    Box pixels;
    friend void PrintTo(const CellCase& c, std::ostream* os)
    {
        *os << "cell (" << c.cell.x << ", " << c.cell.y << ")";
    }
};

class CellPixels : public ::testing::TestWithParam<CellCase>, protected PlayDriver {};

TEST_P(CellPixels, CoverTheirSquare)
{
    const CellCase& c = GetParam();
    Start();
    // Head on the cell, body beside it, the food at the mirrored cell.
    const int dx = c.cell.x < GridWidth / 2 ? 1 : -1;
    Lay({c.cell, {c.cell.x + dx, c.cell.y}, {c.cell.x + 2 * dx, c.cell.y}});
    world->food.cell = {GridWidth - 1 - c.cell.x, GridHeight - 1 - c.cell.y};
    world->graphics.ClearFrame();
    world->Paint();
    EXPECT_TRUE(ColourFillsExactly(world->graphics.Pixels(), HeadRgb, c.pixels));
    const Box mirrored{77 + 714 - c.pixels.x1, 57 + 534 - c.pixels.y1, 77 + 714 - c.pixels.x0,
                       57 + 534 - c.pixels.y0};
    EXPECT_TRUE(ColourFillsExactly(world->graphics.Pixels(), FoodRgb, mirrored));
}

INSTANTIATE_TEST_SUITE_P(Corners, CellPixels,
                         ::testing::Values(CellCase{{0, 0}, {77, 57, 94, 74}},
                                           CellCase{{31, 23}, {697, 517, 714, 534}},
                                           CellCase{{1, 0}, {97, 57, 114, 74}},
                                           CellCase{{13, 11}, {337, 277, 354, 294}}));

struct PixelCase {
    const char* what;
    int x, y;
    PixelColor colour;
};

// Six cells from (0, 0) along row 0, one more below the first: each drawn
// in its index's colour, black between.
TEST_F(PlayFixture, CellsShowTheirColoursWithBlackGaps)
{
    Start();
    Lay({{1, 1}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}});
    world->food.cell = {20, 20};
    world->graphics.ClearFrame();
    world->Paint();
    const PixelCase cases[] = {
        {"head (1, 1)", 97, 77, HeadRgb},
        {"segment 1 at (0, 1)", 94, 94, 0x0A8230},
        {"segment 2 at (0, 0)", 77, 57, 0x12A030},
        {"segment 3 at (1, 0)", 100, 60, 0x0A8230},
        {"segment 4 at (2, 0)", 117, 57, 0x0A6420},
        {"segment 5 at (3, 0)", 154, 74, 0x0A8230},
        {"gap between (0, 0) and (1, 0)", 95, 57, 0},
        {"gap between (0, 0) and (1, 0), second column", 96, 74, 0},
        {"gap between (0, 0) and (0, 1)", 77, 75, 0},
        {"gap between (0, 0) and (0, 1), second row", 94, 76, 0},
        {"gap corner of four cells", 95, 75, 0},
    };
    for (const PixelCase& c : cases) {
        EXPECT_EQ(PixelAt(c.x, c.y), c.colour) << c.what;
    }
}

TEST_F(PlayFixture, TheBorderIsABlueRingAroundTheGrid)
{
    Start();
    world->graphics.ClearFrame();
    world->Paint();
    int blue = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (PixelAt(x, y) == BorderRgb) {
                ++blue;
                ASSERT_TRUE(BorderOuter.Holds(x, y) && !BorderInner.Holds(x, y))
                    << "(" << x << ", " << y << ") is blue off the ring";
            }
        }
    }
    EXPECT_EQ(blue, 9088);
    const PixelCase cases[] = {
        {"outer top left", 70, 50, BorderRgb},      {"outer top right", 721, 50, BorderRgb},
        {"outer bottom left", 70, 541, BorderRgb},  {"outer bottom right", 721, 541, BorderRgb},
        {"inner top left", 73, 53, BorderRgb},      {"inner bottom right", 718, 538, BorderRgb},
        {"just inside, top left", 74, 54, 0},       {"just inside, bottom right", 717, 537, 0},
        {"just outside, left", 69, 300, 0},         {"just outside, bottom", 400, 542, 0},
    };
    for (const PixelCase& c : cases) {
        EXPECT_EQ(PixelAt(c.x, c.y), c.colour) << c.what;
    }
}

// The frame that ends play is the running scene with the end picture laid
// over it, and every later frame shows the same.
TEST_F(PlayFixture, OnceEndedTheEndPictureLiesOverTheFrozenGrid)
{
    Start();
    // Across the end picture's box, heading for the right wall.
    Lay({{31, 12}, {30, 12}, {29, 12}, {28, 12}, {27, 12}, {26, 12}, {25, 12}, {24, 12}, {23, 12},
         {22, 12}, {21, 12}, {20, 12}, {19, 12}, {18, 12}, {17, 12}, {16, 12}, {15, 12}, {14, 12}});
    world->food.cell = {15, 11};
    StepNextFrame();
    Frame();
    ASSERT_TRUE(world->hasEnded);
    const std::vector<PixelColor> ended = CopyFrame();

    world->hasEnded = false;
    world->graphics.ClearFrame();
    world->Paint();
    PaintEndPicture(350, 265, world->graphics);
    world->hasEnded = true;
    EXPECT_TRUE(SameFrame(ended, CopyFrame(), "end-picture"));

    Frames(100);
    EXPECT_TRUE(SameFrame(CopyFrame(), ended, "after-the-end"));
}

}  // namespace
