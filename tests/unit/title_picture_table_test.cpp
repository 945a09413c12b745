// The title picture's colour table: the colours that must stand at fixed
// places, where its exact lettering colours may and must occur, the letters'
// solid columns and rows, and the make-up of its colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "pictures/title/TitlePicture.h"

namespace {

// Examines the finished colour table of the title picture without drawing it. At turns a position
// into a table index, Extent finds the box one colour fills inside a window, and the tests compare
// these boxes with fixed ones for the caption and the prompt. EdgeShade computes the allowed
// blends between lavender and black, which must stay near the caption. The remaining tests look at
// the table as a whole, sorting pixels into colour groups and counting distinct colours.
constexpr Rgb Black{0, 0, 0};
constexpr Rgb Lavender{145, 138, 229};

bool operator==(const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

std::string Text(const Rgb& c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// The table runs column by column, so dy moves by one entry and dx by a whole column. Columns are
// 161 entries high: entry 161 is the top of column 1, and entry 4945 is column 30, row 115.
// Nothing checks the range.
const Rgb& At(int dx, int dy) { return TitlePictureColors[std::size_t(dx * TitlePictureHeight + dy)]; }

struct Box {
    int x0, y0, x1, y1;  // both ends included
    bool Holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

constexpr Box CaptionGlyphs{92, 15, 205, 46};
// The lavender reaches three pixels beyond the black on each side, and the outer box one pixel
// further, which leaves room for edge shades.
constexpr Box CaptionLavender{89, 12, 208, 49};
constexpr Box CaptionOuter{88, 11, 209, 50};
constexpr Box PromptSolid{30, 114, 183, 131};

// The bounding box of the pixels of one colour within a window; x0 > x1 when none.
Box Extent(const Rgb& colour, const Box& window)
{
    // Starts inside out, so the first hit sets all four edges. With no hit x0 stays at window.x1 +
    // 1, which the gap check between the prompt's words relies on.
    Box e{window.x1 + 1, window.y1 + 1, window.x0 - 1, window.y0 - 1};
    for (int x = window.x0; x <= window.x1; ++x)
        for (int y = window.y0; y <= window.y1; ++y)
            if (At(x, y) == colour)
                e = {std::min(e.x0, x), std::min(e.y0, y), std::max(e.x1, x), std::max(e.y1, y)};
    return e;
}

void ExpectExtent(const Box& actual, const Box& expected, const std::string& what)
{
    // One expectation per edge, so a failure says which side moved and by how much.
    EXPECT_EQ(actual.x0, expected.x0) << what << ": left";
    EXPECT_EQ(actual.y0, expected.y0) << what << ": top";
    EXPECT_EQ(actual.x1, expected.x1) << what << ": right";
    EXPECT_EQ(actual.y1, expected.y1) << what << ": bottom";
}

// The shade that is n sixteenths lavender and the rest black.
Rgb EdgeShade(int n)
{
    // Rounds twice, first to an 8-bit weight and then per channel. For n = 1 the weight is 16, and
    // 145, 138 and 229 become 9, 9 and 14. A single rounding could give other values.
    const int a = static_cast<int>(std::lround(n * 255.0 / 16.0));
    auto channel = [a](int c) { return static_cast<std::uint8_t>(std::lround(c * a / 255.0)); };
    return {channel(Lavender.r), channel(Lavender.g), channel(Lavender.b)};
}

bool IsEdgeShade(const Rgb& c)
{
    // Leaves out 0 and 16, which would be pure black and pure lavender and are tested for by name.
    for (int n = 1; n <= 15; ++n)
        if (c == EdgeShade(n))
            return true;
    return false;
}

TEST(TitlePictureTable, HoldsTheTellingEntries)
{
    struct Case {
        int entry;
        Rgb colour;
        const char* what;
    };
    const Case cases[] = {
        {0, {179, 146, 127}, "top-left corner"},       {1, {201, 168, 151}, "carpet"},
        {160, {91, 63, 33}, "bottom-left corner"},     {161, {192, 159, 139}, "top of column 1"},
        {4945, {0, 0, 0}, "stem of the prompt's P"},   {8080, {26, 15, 28}, "crown of the hat"},
        {8094, {106, 18, 23}, "band of the hat"},      {8107, {80, 26, 33}, "core of the eye"},
        {14343, Lavender, "caption's left bracket"},   {17307, {222, 104, 52}, "hood"},
        {21030, {237, 214, 202}, "carpet in the loop"}, {34293, {211, 172, 135}, "top-right corner"},
        {34363, {201, 120, 70}, "arc at the right edge"}, {34453, {114, 79, 48}, "bottom-right corner"},
    };
    // Compared as text so that a failure prints the channels of both colours.
    for (const Case& c : cases)
        EXPECT_EQ(Text(TitlePictureColors[std::size_t(c.entry)]), Text(c.colour)) << "entry " << c.entry << ", " << c.what;
}

TEST(TitlePictureTable, FirstBlackAndFirstLavenderComeWhereTheLetteringBegins)
{
    auto first = [](const Rgb& colour) {
        // Searches in table order, which means the leftmost column first and the top row within
        // it. Entry 14343 is column 89, row 14, on the left edge of the lavender box. A colour
        // that is absent gives the table's size and fails.
        return std::find_if(TitlePictureColors.begin(), TitlePictureColors.end(),
                            [&](const Rgb& c) { return c == colour; }) -
               TitlePictureColors.begin();
    };
    EXPECT_EQ(first(Black), 4945);
    EXPECT_EQ(first(Lavender), 14343);
}

// Pure black and red 0 belong to the lettering's solid cores, lavender to
// the caption's band.
TEST(TitlePictureTable, ExactLetteringColoursStayInTheirBoxes)
{
    for (int x = 0; x < TitlePictureWidth; ++x)
        for (int y = 0; y < TitlePictureHeight; ++y) {
            const Rgb& c = At(x, y);
            const std::string where = "at (" + std::to_string(x) + ", " + std::to_string(y) + ") " + Text(c);
            if (c == Black) {
                EXPECT_TRUE(CaptionGlyphs.Holds(x, y) || PromptSolid.Holds(x, y)) << "black " << where;
            } else {
                // Catches near-blacks such as (0, 0, 1) that would otherwise pass as part of the
                // photograph.
                EXPECT_NE(c.r, 0) << "red 0 outside the black " << where;
            }
            if (c == Lavender) {
                EXPECT_TRUE(CaptionLavender.Holds(x, y)) << "lavender " << where;
            }
            if (IsEdgeShade(c)) {
                EXPECT_TRUE(CaptionOuter.Holds(x, y)) << "glyph-edge shade " << where;
            }
        }
    // The loop above only shows that nothing strays outside the boxes; these extents show that the
    // lettering also reaches all their edges.
    ExpectExtent(Extent(Lavender, CaptionOuter), CaptionLavender, "caption lavender");
    ExpectExtent(Extent(Black, CaptionOuter), CaptionGlyphs, "caption black");
    // Starts at row 100, well below the caption, so that the caption's black does not widen the
    // prompt's box.
    ExpectExtent(Extent(Black, {0, 100, TitlePictureWidth - 1, TitlePictureHeight - 1}), PromptSolid, "prompt black");
}

TEST(TitlePictureTable, BracketsHaveTheirSolidCores)
{
    // The window goes on to column 104, so this also shows that columns 102 to 104 hold no black
    // and the bracket stands clear of the text.
    ExpectExtent(Extent(Black, {88, 11, 104, 50}), {92, 15, 101, 46}, "left bracket");
    ExpectExtent(Extent(Black, {193, 11, 209, 50}), {196, 15, 205, 46}, "right bracket");
}

// Around the caption's black, every pixel is black, lavender or one of the
// 15 shades between them: the glyphs never mix into the photograph.
TEST(TitlePictureTable, GlyphEdgesUseOnlyTheFifteenShades)
{
    // Pins both ends of the scale to written-out numbers, since the rest of the test trusts
    // EdgeShade.
    EXPECT_EQ(Text(EdgeShade(1)), Text({9, 9, 14}));
    EXPECT_EQ(Text(EdgeShade(15)), Text({136, 129, 215}));
    for (int x = CaptionOuter.x0; x <= CaptionOuter.x1; ++x)
        for (int y = CaptionOuter.y0; y <= CaptionOuter.y1; ++y) {
            if (!(At(x, y) == Black))
                continue;
            // Takes in the diagonal neighbours. The outer box lies far enough inside the picture
            // that one step beyond it is still a valid position for At.
            for (int nx = x - 1; nx <= x + 1; ++nx)
                for (int ny = y - 1; ny <= y + 1; ++ny) {
                    const Rgb& c = At(nx, ny);
                    EXPECT_TRUE(c == Black || c == Lavender || IsEdgeShade(c))
                        << "beside the black at (" << x << ", " << y << "): " << Text(c) << " at (" << nx << ", "
                        << ny << ")";
                }
        }
}

TEST(TitlePictureTable, PromptLettersHaveTheirSolidColumnsAndRows)
{
    struct Letter {
        char name;
        int x0, x1;
        // The first P and the last R begin at row 114, the letters between them at 118; all end at
        // row 131.
        bool tall;
    };
    const Letter letters[] = {
        {'P', 30, 38, true},    {'R', 45, 53, false},  {'E', 59, 67, false},  {'S', 73, 81, false},
        {'S', 87, 95, false},   {'E', 117, 125, false}, {'N', 130, 139, false}, {'T', 145, 153, false},
        {'E', 160, 168, false}, {'R', 174, 183, true},
    };
    for (std::size_t i = 0; i < std::size(letters); ++i) {
        const Letter& l = letters[i];
        // Its window reaches halfway into the clear columns on either side.
        const int left = i == 0 ? 0 : (letters[i - 1].x1 + l.x0 + 1) / 2;
        // For P, ending at 38, and R, starting at 45, the windows are cut at 41 and 42. When the
        // sum is even, as with 81 and 87, both windows include the clear middle column, here 84.
        const int right = i + 1 == std::size(letters) ? TitlePictureWidth - 1 : (l.x1 + letters[i + 1].x0) / 2;
        ExpectExtent(Extent(Black, {left, 100, right, TitlePictureHeight - 1}), {l.x0, l.tall ? 114 : 118, l.x1, 131},
                     std::string("letter ") + l.name + " at " + std::to_string(l.x0));
    }
    // With no black in the window Extent returns its empty mark, window.x1 + 1, which is 117.
    EXPECT_EQ(Extent(Black, {96, 100, 116, TitlePictureHeight - 1}).x0, 117) << "the gap between the words";
}

// Each pixel counts in the first group whose rule it meets.
enum Group { BlackLettering, LavenderOutline, Carpet, Serpent, Bluish, Dark, DeepRed, Other, GroupCount };

Group GroupOf(const Rgb& c)
{
    // The exact lettering colours are taken out first; by hue and brightness alone they would fall
    // among the photograph's groups.
    if (c == Black)
        return BlackLettering;
    if (c == Lavender)
        return LavenderOutline;
    const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
    const double v = std::max({r, g, b}), m = std::min({r, g, b}), d = v - m;
    const double s = v > 0 ? d / v : 0;
    double h = 0;
    // Greys have no hue and would divide by zero here. They keep hue 0 and saturation 0, so from v
    // = 0.2 upwards they count as carpet.
    if (d > 0) {
        if (v == r)
            h = 60 * std::fmod((g - b) / d + 6, 6.0);
        else if (v == g)
            h = 60 * ((b - r) / d + 2);
        else
            h = 60 * ((r - g) / d + 4);
    }
    // Carpet and serpent share most of their hues and are split by saturation: the corner (179,
    // 146, 127) has 0.29, the hood (222, 104, 52) has 0.77.
    if ((h < 60 || h >= 330) && s < 0.5 && v >= 0.2)
        return Carpet;
    if (h >= 8 && h <= 60 && s >= 0.5 && v >= 0.2)
        return Serpent;
    // Has to come before the test for dark pixels. The crown of the hat (26, 15, 28) has v of 0.11
    // but a hue near 291, and it counts as bluish.
    if (h >= 200 && h <= 300 && s >= 0.1)
        return Bluish;
    if (v < 0.2)
        return Dark;
    if ((h >= 330 || h < 8) && s >= 0.5 && v >= 0.2)
        return DeepRed;
    return Other;
}

TEST(TitlePictureTable, ColourGroupsHoldTheirShares)
{
    struct Share {
        const char* group;
        // Tolerances are in percentage points: 0.15 is about 52 of the 34454 pixels.
        double percent, tolerance;
    };
    // Close to the intended make-up: the exact figures follow from the
    // rendered photograph and the letter shapes. The tolerances hold what the
    // current sources reach.
    const std::array<Share, GroupCount> shares{{
        {"black lettering", 4.3, 0.5},
        {"lavender caption outline", 4.1, 0.75},
        {"beige carpet", 51.6, 0.4},
        {"orange serpent", 30.9, 0.9},
        {"bluish", 3.1, 0.2},
        {"dark", 3.7, 0.15},
        {"deep red", 1.9, 0.15},
        {"other", 0.4, 0.2},
    }};
    std::array<int, GroupCount> counts{};
    for (const Rgb& c : TitlePictureColors)
        ++counts[GroupOf(c)];
    for (int g = 0; g < GroupCount; ++g) {
        const double percent = 100.0 * counts[std::size_t(g)] / TitlePicturePixels;
        EXPECT_NEAR(percent, shares[std::size_t(g)].percent, shares[std::size_t(g)].tolerance) << shares[std::size_t(g)].group;
    }
}

// A photograph has sensor grain: most colours occur once, none in large
// flat patches.
TEST(TitlePictureTable, PhotographIsContinuousToneWithFineGrain)
{
    std::vector<std::uint32_t> colours;
    colours.reserve(TitlePictureColors.size());
    for (const Rgb& c : TitlePictureColors)
        colours.push_back(std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
    // Sorting the packed colours brings equal ones together, so one pass over the runs can count
    // them.
    std::sort(colours.begin(), colours.end());
    int distinct = 0, once = 0;
    for (std::size_t i = 0; i < colours.size();) {
        std::size_t j = i;
        while (j < colours.size() && colours[j] == colours[i])
            ++j;
        ++distinct;
        once += j - i == 1;
        // Jumps to the next run. The inner loop moves j at least one step, since an entry equals
        // itself, so the pass ends. Sorted colours A, A, B give two distinct and one that occurs
        // once.
        i = j;
    }
    EXPECT_GE(distinct, 21500);
    EXPECT_GE(once, 16800);
}

}  // namespace
