// The end picture: where it writes, what it leaves alone, its colours and
// order, and the layout a player reads it by.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "pictures/end/EndPicture.h"
#include "pictures/end/EndPictureArt.h"
#include "pictures/end/EndPictureTable.h"
#include "platform/MainWindow.h"
#include "tests/support/FramePng.h"

namespace {

constexpr int FrameWidth = Graphics::ScreenWidth;
constexpr int FrameHeight = Graphics::ScreenHeight;
constexpr int FramePixels = FrameWidth * FrameHeight;
// A colour the picture cannot write (its red is not 0), so every pixel that
// differs from it afterwards was written.
constexpr PixelColor Untouched = 0xFF00FF;

// Red is 0 in each of them, which is what lets Untouched stand for a pixel not written.
constexpr std::array<PixelColor, 6> PictureColors{0x00920E, 0x008E0D, 0x00760B, 0x004606, 0x001902, 0x000300};
constexpr PixelColor MainGreen = 0x00920E;
constexpr PixelColor Shade4 = 0x001902;

// Rows counted from the picture's top; with both ends included the lettering is nine rows tall.
constexpr int LetteringTop = 55;
constexpr int LetteringBottom = 63;

struct Box {
    int x0, y0, x1, y1;  // both ends included
};

// Saves the frame's region as a PNG under the working directory and returns
// its full path, for the failure message.
std::string SavePng(const std::vector<PixelColor>& frame, const Box& box, const std::string& name)
{
    const std::string path = (std::filesystem::current_path() / name).string();
    // The pointer starts at the box's first pixel while the pitch stays that of the full frame, so
    // each row continues in the right place. Both ends belong to the box, hence the + 1: x from
    // 330 to 453 is 124 pixels.
    WriteFramePng(path, frame.data() + static_cast<std::size_t>(box.y0) * FrameWidth + box.x0, box.x1 - box.x0 + 1,
                  box.y1 - box.y0 + 1, FrameWidth);
    return path;
}

class EndPictureTest : public ::testing::Test {
protected:
    // Members are built in the order of declaration, and gfx takes the window, so the window must
    // stand first.
    MainWindow window{nullptr, L""};
    Graphics gfx{window};

    void Fill(PixelColor color) { std::fill_n(gfx.Pixels(), FramePixels, color); }
    std::vector<PixelColor> Frame() const { return {gfx.Pixels(), gfx.Pixels() + FramePixels}; }
    // The coordinates are not checked, so callers must stay inside the frame.
    PixelColor At(int x, int y) const { return gfx.Pixels()[y * FrameWidth + x]; }

    // The bounding box of every pixel that no longer holds Untouched.
    Box WrittenBox() const
    {
        // Starts inside out, so that the first written pixel sets all four sides. If nothing was
        // written, the box comes back with x0 greater than x1.
        Box box{FrameWidth, FrameHeight, -1, -1};
        for (int y = 0; y < FrameHeight; ++y) {
            for (int x = 0; x < FrameWidth; ++x) {
                if (At(x, y) != Untouched) {
                    box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
                }
            }
        }
        return box;
    }
};

// The frame the picture should leave: the fill everywhere, the art's colour
// at each of its written positions.
std::vector<PixelColor> Expected(PixelColor fill, int x, int y)
{
    std::vector<PixelColor> frame(FramePixels, fill);
    for (int dy = 0; dy < EndPictureHeight; ++dy) {
        for (int dx = 0; dx < EndPictureWidth; ++dx) {
            const char symbol = EndPictureArt[dy][dx];
            // A blank leaves the fill in place. It is not painted black, which is why the tests
            // use several fills.
            if (symbol != EndPictureBlank) {
                const EndPictureInk& ink = EndPictureInkOf(symbol);
                // An ink has green and blue only, so red stays 0: green 0x92 and blue 0x0E give
                // 0x00920E.
                frame[static_cast<std::size_t>(y + dy) * FrameWidth + x + dx] =
                    (PixelColor{ink.green} << 8) | ink.blue;
            }
        }
    }
    return frame;
}

// --- What it leaves alone -------------------------------------------------

class EndPictureOverFill : public EndPictureTest, public ::testing::WithParamInterface<PixelColor> {};

// Compares the whole frame and not just the picture's box, so a stray write anywhere else fails as
// well.
TEST_P(EndPictureOverFill, ChangesOnlyItsWrittenPositions)
{
    const PixelColor fill = GetParam();
    Fill(fill);
    PaintEndPicture(350, 265, gfx);

    const std::vector<PixelColor> expected = Expected(fill, 350, 265);
    const std::vector<PixelColor> actual = Frame();
    const auto mismatch = std::mismatch(actual.begin(), actual.end(), expected.begin());
    if (mismatch.first != actual.end()) {
        // The frame is 800 pixels wide, so index 212350 splits into x 350 and y 265.
        const auto index = mismatch.first - actual.begin();
        // The picture's box with 20 pixels around it on each side: 350 - 20 is 330, and 433 + 20
        // is 453.
        const Box around{330, 245, 453, 348};
        ADD_FAILURE() << "first difference at frame pixel (" << index % FrameWidth << ", " << index / FrameWidth
                      << "): actual " << SavePng(actual, around, "end_picture_actual.png") << ", expected "
                      << SavePng(expected, around, "end_picture_expected.png");
    }

    // The empty band and the gap between the words, whatever the art says.
    for (int dy = 51; dy <= 54; ++dy) {
        // The expected frame above comes from the art itself, so an error in the art would pass
        // there. These fixed rows and columns do not depend on it.
        for (int dx = 0; dx < EndPictureWidth; ++dx) {
            EXPECT_EQ(At(350 + dx, 265 + dy), fill) << "empty row at (" << dx << ", " << dy << ")";
        }
    }
    for (int dy = LetteringTop; dy <= LetteringBottom; ++dy) {
        for (int dx = 37; dx <= 46; ++dx) {
            EXPECT_EQ(At(350 + dx, 265 + dy), fill) << "word gap at (" << dx << ", " << dy << ")";
        }
    }
}

// Painting over its own result must change nothing, which would fail if a colour were mixed with
// what is already there.
TEST_P(EndPictureOverFill, TwiceIsOnce)
{
    Fill(GetParam());
    PaintEndPicture(350, 265, gfx);
    const std::vector<PixelColor> once = Frame();
    PaintEndPicture(350, 265, gfx);
    EXPECT_EQ(Frame(), once);
}

// Black as after ClearFrame, the serpent's and the food's colours, white, and
// the picture's own main green.
INSTANTIATE_TEST_SUITE_P(Fills, EndPictureOverFill,
                         ::testing::Values(0x000000u, 0xFFFF00u, 0x0A8230u, 0xFF0000u, 0xFFFFFFu, 0x00920Eu));

// --- Where it writes --------------------------------------------------------

struct CornerCase {
    int x, y;
    // The box in frame pixels, both ends included: an 84 by 64 picture at (350, 265) ends at (433,
    // 328).
    Box written;
    friend void PrintTo(const CornerCase& c, std::ostream* os) { *os << "corner (" << c.x << ", " << c.y << ")"; }
};

class EndPictureAtCorner : public EndPictureTest, public ::testing::WithParamInterface<CornerCase> {};

// The box alone would not notice missing pixels inside it, so the bottom-right corner and the
// whole top row are checked one by one as well.
TEST_P(EndPictureAtCorner, FillsExactlyItsBox)
{
    const CornerCase& c = GetParam();
    Fill(Untouched);
    PaintEndPicture(c.x, c.y, gfx);

    const Box box = WrittenBox();
    EXPECT_EQ(box.x0, c.written.x0);
    EXPECT_EQ(box.y0, c.written.y0);
    EXPECT_EQ(box.x1, c.written.x1);
    EXPECT_EQ(box.y1, c.written.y1);
    // The bottom-right corner is written (the R's leg); the top row holds
    // only the top of the lid.
    EXPECT_NE(At(c.written.x1, c.written.y1), Untouched);
    for (int x = c.written.x0; x <= c.written.x1; ++x) {
        // The lid's top is three pixels wide, so at corner x 350 only x 399 to 401 may be written
        // in that row.
        const bool lid = x >= c.x + 49 && x <= c.x + 51;
        EXPECT_EQ(At(x, c.written.y0) != Untouched, lid) << "top row at x " << x;
    }
}

// The last corner puts the picture's final pixel on (799, 599), the last of the frame, so it fits
// with nothing to spare.
INSTANTIATE_TEST_SUITE_P(Corners, EndPictureAtCorner,
                         ::testing::Values(CornerCase{350, 265, {350, 265, 433, 328}},
                                           CornerCase{0, 0, {0, 0, 83, 63}},
                                           CornerCase{716, 536, {716, 536, 799, 599}}));

// --- Colours and order ------------------------------------------------------

TEST_F(EndPictureTest, WritesTheSixColoursOnly)
{
    Fill(Untouched);
    PaintEndPicture(350, 265, gfx);
    std::set<PixelColor> seen;
    for (PixelColor c : Frame()) {
        if (c != Untouched) {
            seen.insert(c);
        }
    }
    // Comparing sets works both ways: a seventh colour fails, and so does one of the six that is
    // not used.
    EXPECT_EQ(seen, std::set<PixelColor>(PictureColors.begin(), PictureColors.end()));
}

TEST(EndPictureWrites, RunRowByRowFromTheLidToTheRsLeg)
{
    ASSERT_FALSE(EndPictureWrites.empty());
    // Row 0 is blank up to the lid, so the first write is at dx 49 and not at the box's corner.
    EXPECT_EQ(EndPictureWrites.front().dx, 49);
    EXPECT_EQ(EndPictureWrites.front().dy, 0);
    EXPECT_EQ(EndPictureWrites.back().dx, 83);
    EXPECT_EQ(EndPictureWrites.back().dy, 63);
    // Strictly increasing offset within the box means strictly increasing
    // frame index for any corner.
    for (std::size_t i = 1; i < EndPictureWrites.size(); ++i) {
        const EndPictureWrite& a = EndPictureWrites[i - 1];
        const EndPictureWrite& b = EndPictureWrites[i];
        // dx stays below the frame's width, so a later row gives a greater number whatever its
        // column. Being strict, the comparison also rules out writing a position twice.
        EXPECT_LT(a.dy * FrameWidth + a.dx, b.dy * FrameWidth + b.dx) << "write " << i;
    }
}

// --- The layout ---------------------------------------------------------------

// The picture painted at (0, 0) over Untouched, read by box position.
class EndPictureLayout : public EndPictureTest {
protected:
    void SetUp() override
    {
        Fill(Untouched);
        PaintEndPicture(0, 0, gfx);
    }
    bool Written(int dx, int dy) const { return At(dx, dy) != Untouched; }
    // True as soon as one pixel of the box is written, so a false result means that the whole box
    // is blank.
    bool AnyWritten(const Box& b) const
    {
        for (int dy = b.y0; dy <= b.y1; ++dy) {
            for (int dx = b.x0; dx <= b.x1; ++dx) {
                if (Written(dx, dy)) {
                    return true;
                }
            }
        }
        return false;
    }
};

struct Blank {
    const char* what;
    Box box;
};

TEST_F(EndPictureLayout, LeavesItsGapsUnwritten)
{
    // Positions in the picture's box. Column 65 between V and E appears twice, because rows 56 to
    // 59 hold the join and only row 55 and rows 60 to 63 stay blank.
    const Blank blanks[] = {
        {"the four empty rows", {0, 51, 83, 54}},
        {"between the words", {37, LetteringTop, 46, LetteringBottom}},
        {"between G and A", {8, LetteringTop, 8, LetteringBottom}},
        {"between A and M", {18, LetteringTop, 18, LetteringBottom}},
        {"between M and E", {27, LetteringTop, 27, LetteringBottom}},
        {"between O and V", {56, LetteringTop, 56, LetteringBottom}},
        {"between E and R", {75, LetteringTop, 75, LetteringBottom}},
        {"between V and E, above the join", {65, 55, 65, 55}},
        {"between V and E, below the join", {65, 60, 65, LetteringBottom}},
        {"between the knee and the base", {28, 43, 37, 50}},
        {"the bowl's inside at its narrowest", {47, 39, 52, 39}},
    };
    for (const Blank& blank : blanks) {
        EXPECT_FALSE(AnyWritten(blank.box)) << blank.what;
    }
}

struct Letter {
    char name;
    // First and last column of the letter, both included, so G from 0 to 7 is eight columns wide.
    int dx0, dx1;
};

// A letter must have at least one pixel on each of its four edges. Together with the blank columns
// between letters this fixes where each one starts and ends, but not its shape.
TEST_F(EndPictureLayout, StandsEachLetterInItsColumnsNineRowsTall)
{
    const Letter letters[] = {{'G', 0, 7},   {'A', 9, 17},  {'M', 19, 26}, {'E', 28, 36},
                              {'O', 47, 55}, {'V', 57, 64}, {'E', 66, 74}, {'R', 76, 83}};
    for (const Letter& l : letters) {
        // The messages below name only the edge. The trace adds the letter, and its column tells
        // the two Es apart.
        SCOPED_TRACE(std::string("letter ") + l.name + " at dx " + std::to_string(l.dx0));
        EXPECT_TRUE(AnyWritten({l.dx0, LetteringTop, l.dx0, LetteringBottom})) << "left column";
        EXPECT_TRUE(AnyWritten({l.dx1, LetteringTop, l.dx1, LetteringBottom})) << "right column";
        EXPECT_TRUE(AnyWritten({l.dx0, LetteringTop, l.dx1, LetteringTop})) << "top row";
        EXPECT_TRUE(AnyWritten({l.dx0, LetteringBottom, l.dx1, LetteringBottom})) << "bottom row";
    }
}

// Column 65 is the one column between V, ending at 64, and E, starting at 66. The join is one
// pixel of the main green in row 56 with three darker ones under it, and both neighbours are
// checked so that it really connects them.
TEST_F(EndPictureLayout, JoinsVToTheSecondE)
{
    EXPECT_EQ(At(65, 56), MainGreen);
    for (int dy = 57; dy <= 59; ++dy) {
        EXPECT_EQ(At(65, dy), Shade4) << "dy " << dy;
    }
    EXPECT_TRUE(Written(64, 56)) << "V's right stem";
    EXPECT_TRUE(Written(66, 56)) << "E's top bar";
}

}  // namespace
