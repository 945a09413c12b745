// One frame's drawing, onto a frame cleared to black.
#include "Layout.h"
#include "World.h"
#include "pictures/end/EndPicture.h"
#include "pictures/title/TitlePicture.h"

namespace {

// WritePixel takes the channels separately; 0x0000FF splits into 0, 0 and 255.
constexpr int BorderRed = (BorderRgb >> 16) & 0xFF;
constexpr int BorderGreen = (BorderRgb >> 8) & 0xFF;
constexpr int BorderBlue = BorderRgb & 0xFF;

void FillCell(Graphics& gfx, GridPos cell, const PixelColor& color)
{
    // Cell (2, 2) starts at 77 + 20 * 2 = 117 across and 57 + 20 * 2 = 97 down; its far corner is
    // passed as (135, 115).
    const int x0 = CellOrigin.x + CellPitch * cell.x;
    const int y0 = CellOrigin.y + CellPitch * cell.y;
    gfx.FillRectangle(x0, y0, x0 + CellSize, y0 + CellSize, color);
}

}  // namespace

void World::Paint()
{
    if (!hasStarted) {
        PaintTitlePicture(TitlePictureCorner.x, TitlePictureCorner.y, graphics);
        return;
    }

    // Stops at the length, since records past the tail have a colour but no cell.
    for (int i = 0; i < serpent.length; ++i) {
        FillCell(gridGraphics, serpent.segments[i].position, serpent.segments[i].color);
    }
    FillCell(gridGraphics, food.cell, FoodRgb);
    // Bands include both ends, hence <= in both loops.
    for (const PixelBand& band : BorderBands) {
        for (int y = band.y0; y <= band.y1; ++y) {
            for (int x = band.x0; x <= band.x1; ++x) {
                gridGraphics.WritePixel(x, y, BorderRed, BorderGreen, BorderBlue);
            }
        }
    }

    // Over the frozen scene, last of all.
    if (hasEnded) {
        PaintEndPicture(EndPictureCorner.x, EndPictureCorner.y, graphics);
    }
}
