// The title picture's drawing: where it writes, what it leaves alone, and
// that every write carries its table entry unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "pictures/title/TitlePicture.h"
#include "platform/MainWindow.h"
#include "tests/support/FramePng.h"

namespace {

constexpr int FrameWidth = Graphics::ScreenWidth;
constexpr int FrameHeight = Graphics::ScreenHeight;
constexpr std::size_t FramePixels = std::size_t(FrameWidth) * FrameHeight;
constexpr PixelColor Black = 0;

PixelColor Word(const Rgb& c) { return (PixelColor(c.r) << 16) | (PixelColor(c.g) << 8) | PixelColor(c.b); }

PixelColor Entry(int dx, int dy) { return Word(TitlePictureColors[std::size_t(dx * TitlePictureHeight + dy)]); }

std::string SavePng(const std::vector<PixelColor>& frame, const std::string& name)
{
    const std::string path = (std::filesystem::current_path() / name).string();
    WriteFramePng(path, frame.data(), FrameWidth, FrameHeight);
    return path;
}

class TitlePicturePaint : public ::testing::Test {
protected:
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>(nullptr, L"");
    Graphics gfx{*window};

    std::vector<PixelColor> Frame() const { return {gfx.Pixels(), gfx.Pixels() + FramePixels}; }

    void Fill(PixelColor (*colourAt)(int x, int y))
    {
        for (int y = 0; y < FrameHeight; ++y)
            for (int x = 0; x < FrameWidth; ++x)
                gfx.Pixels()[std::size_t(y) * FrameWidth + x] = colourAt(x, y);
    }

    // The frame `before` with the picture laid at (x, y), built from the
    // table alone: what one write per entry, colour unchanged, must give.
    static std::vector<PixelColor> Expected(std::vector<PixelColor> before, int x, int y)
    {
        for (int dx = 0; dx < TitlePictureWidth; ++dx)
            for (int dy = 0; dy < TitlePictureHeight; ++dy)
                before[std::size_t(y + dy) * FrameWidth + std::size_t(x + dx)] = Entry(dx, dy);
        return before;
    }

    void ExpectFrame(const std::vector<PixelColor>& expected, const std::string& name) const
    {
        const std::vector<PixelColor> actual = Frame();
        if (actual != expected)
            ADD_FAILURE() << name << ": frame differs; actual " << SavePng(actual, name + "-actual.png")
                          << ", expected " << SavePng(expected, name + "-expected.png");
    }
};

PixelColor Pattern(int x, int y) { return PixelColor((x * 7919 + y * 104729) & 0xFFFFFF); }

struct Corner {
    const char* name;
    int x, y;
};

// Every place the caller may choose, and the one the game uses: the box holds
// the table, column by column, and nothing outside it changes.
TEST_F(TitlePicturePaint, WritesTheTableIntoItsBoxAndNothingElse)
{
    const Corner corners[] = {{"title-at-290-225", 290, 225}, {"title-at-0-0", 0, 0}, {"title-at-586-439", 586, 439}};
    for (const Corner& c : corners) {
        gfx.ClearFrame();
        PaintTitlePicture(c.x, c.y, gfx);
        ExpectFrame(Expected(std::vector<PixelColor>(FramePixels, Black), c.x, c.y), c.name);
    }
}

TEST_F(TitlePicturePaint, FirstAndLastWritesLandOnTheBoxCorners)
{
    struct Case {
        Corner at;
        int px, py;
        PixelColor colour;
    };
    const Case cases[] = {
        {{"top-left at (0, 0)", 0, 0}, 0, 0, 0xB3927F},
        {{"bottom-right at (0, 0)", 0, 0}, 213, 160, 0x724F30},
        {{"bottom-right at (586, 439)", 586, 439}, 799, 599, 0x724F30},
    };
    for (const Case& c : cases) {
        gfx.ClearFrame();
        PaintTitlePicture(c.at.x, c.at.y, gfx);
        EXPECT_EQ(gfx.Pixels()[std::size_t(c.py) * FrameWidth + c.px], c.colour) << c.at.name;
    }
    gfx.ClearFrame();
    PaintTitlePicture(0, 0, gfx);
    for (int y = 0; y <= TitlePictureHeight; ++y)
        EXPECT_EQ(gfx.Pixels()[std::size_t(y) * FrameWidth + TitlePictureWidth], Black) << "column 214, row " << y;
    for (int x = 0; x <= TitlePictureWidth; ++x)
        EXPECT_EQ(gfx.Pixels()[std::size_t(TitlePictureHeight) * FrameWidth + x], Black) << "row 161, column " << x;
}

// Opaque and unblended: what was there before, or a first drawing, changes
// nothing inside the box, and outside it the old content stays.
TEST_F(TitlePicturePaint, DrawingOverContentOrTwiceEqualsOnceOnBlack)
{
    Fill(Pattern);
    const std::vector<PixelColor> patterned = Frame();
    PaintTitlePicture(290, 225, gfx);
    ExpectFrame(Expected(patterned, 290, 225), "title-over-pattern");

    gfx.ClearFrame();
    PaintTitlePicture(290, 225, gfx);
    PaintTitlePicture(290, 225, gfx);
    ExpectFrame(Expected(std::vector<PixelColor>(FramePixels, Black), 290, 225), "title-twice");
}

}  // namespace
