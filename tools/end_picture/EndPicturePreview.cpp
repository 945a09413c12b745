// Renders the end picture through the kit, as the game draws it, and writes
// two enlarged PNGs: the picture alone on a checkerboard (so that unwritten
// positions stand out from the nearly black shades), and the picture as the
// player sees it, at its place over serpent cells on black.
//
//   end_picture_preview [output directory]
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "pictures/end/EndPicture.h"
#include "platform/MainWindow.h"
#include "play/Layout.h"
#include "play/Serpent.h"

namespace {

// Where the game draws the picture.
constexpr int CornerX = EndPictureCorner.x;
constexpr int CornerY = EndPictureCorner.y;

constexpr int AloneScale = 10;
constexpr int InPlayScale = 6;
constexpr PixelColor CheckerLight = 0xC8C8C8;
constexpr PixelColor CheckerDark = 0x969696;
constexpr int CheckerCell = 4;  // picture pixels per checker square
constexpr int InPlayMargin = 30;  // frame pixels around the picture's box

struct Image {
    int width;
    int height;
    std::vector<PixelColor> pixels;
};

// Each source pixel becomes a scale by scale block.
Image Enlarge(const PixelColor* frame, int x0, int y0, int width, int height, int scale)
{
    Image image{width * scale, height * scale, {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            image.pixels[static_cast<std::size_t>(y) * image.width + x] =
                frame[(y0 + y / scale) * Graphics::ScreenWidth + x0 + x / scale];
        }
    }
    return image;
}

bool WritePng(const std::string& path, const Image& image)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(image.width) * 3);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const PixelColor c = image.pixels[static_cast<std::size_t>(y) * image.width + x];
            row[static_cast<std::size_t>(x) * 3] = static_cast<png_byte>(c >> 16);
            row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<png_byte>(c >> 8);
            row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<png_byte>(c);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

void FillChecker(Graphics& gfx, int x0, int y0)
{
    for (int dy = 0; dy < EndPictureHeight; ++dy) {
        for (int dx = 0; dx < EndPictureWidth; ++dx) {
            const bool light = (dx / CheckerCell + dy / CheckerCell) % 2 == 0;
            gfx.Pixels()[(y0 + dy) * Graphics::ScreenWidth + x0 + dx] = light ? CheckerLight : CheckerDark;
        }
    }
}

// A serpent winding through grid columns 13..17, rows 10..13, the cells the
// picture lies over, with the food and one empty cell among them.
void PaintCellsUnderPicture(Graphics& gfx)
{
    const GridPos body[] = {{12, 10}, {13, 10}, {14, 10}, {15, 10}, {16, 10}, {17, 10}, {17, 11}, {16, 11},
                            {15, 11}, {14, 11}, {13, 11}, {13, 12}, {14, 12}, {15, 12}, {16, 12}, {16, 13},
                            {15, 13}, {14, 13}, {13, 13}};
    int index = 0;
    for (const GridPos& cell : body) {
        const PixelColor color = SegmentColor(index++);
        const int x0 = CellOrigin.x + CellPitch * cell.x;
        const int y0 = CellOrigin.y + CellPitch * cell.y;
        gfx.FillRectangle(x0, y0, x0 + CellSize, y0 + CellSize, color);
    }
    const GridPos food{17, 13};
    const int x0 = CellOrigin.x + CellPitch * food.x;
    const int y0 = CellOrigin.y + CellPitch * food.y;
    gfx.FillRectangle(x0, y0, x0 + CellSize, y0 + CellSize, FoodRgb);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string directory = argc > 1 ? argv[1] : ".";
    // The preview needs no desktop: the kit runs on SDL's dummy driver.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    try {
        MainWindow window(nullptr, L"");
        Graphics gfx(window);

        gfx.ClearFrame();
        FillChecker(gfx, 0, 0);
        PaintEndPicture(0, 0, gfx);
        const std::string alonePath = directory + "/end_picture.png";
        if (!WritePng(alonePath, Enlarge(gfx.Pixels(), 0, 0, EndPictureWidth, EndPictureHeight, AloneScale))) {
            std::fprintf(stderr, "could not write %s\n", alonePath.c_str());
            return 1;
        }

        gfx.ClearFrame();
        PaintCellsUnderPicture(gfx);
        PaintEndPicture(CornerX, CornerY, gfx);
        const std::string inPlayPath = directory + "/end_picture_in_play.png";
        const Image inPlay = Enlarge(gfx.Pixels(), CornerX - InPlayMargin, CornerY - InPlayMargin,
                                     EndPictureWidth + 2 * InPlayMargin, EndPictureHeight + 2 * InPlayMargin,
                                     InPlayScale);
        if (!WritePng(inPlayPath, inPlay)) {
            std::fprintf(stderr, "could not write %s\n", inPlayPath.c_str());
            return 1;
        }
        std::printf("%s\n%s\n", alonePath.c_str(), inPlayPath.c_str());
    } catch (const KitException& e) {
        std::fprintf(stderr, "%ls\n", e.Report().c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
