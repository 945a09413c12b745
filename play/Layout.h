// Where things go in the 800 by 600 frame.
#pragma once

#include <array>

#include "Grid.h"
#include "platform/Graphics.h"

struct FramePoint {
    int x;
    int y;
};

// Cell (cx, cy) is the CellSize square at CellOrigin + CellPitch * (cx, cy);
// the 2 pixels between neighbours stay black.
constexpr int CellPitch = 20;
constexpr int CellSize = 18;
constexpr FramePoint CellOrigin{77, 57};

constexpr PixelColor FoodRgb = 0xFF0000;
constexpr PixelColor BorderRgb = 0x0000FF;

constexpr FramePoint TitlePictureCorner{290, 225};
constexpr FramePoint EndPictureCorner{350, 265};

// A rectangle of pixels, both ends included.
struct PixelBand {
    int x0, y0, x1, y1;
    constexpr int Pixels() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
};

// The border: a ring 4 pixels thick, 3 black pixels clear of the outermost
// cells, written top, left, right, bottom, each band row by row.
constexpr std::array<PixelBand, 4> BorderBands{{
    {70, 50, 721, 53},
    {70, 54, 73, 537},
    {718, 54, 721, 537},
    {70, 538, 721, 541},
}};

constexpr int BorderPixels()
{
    int total = 0;
    for (const PixelBand& band : BorderBands) {
        total += band.Pixels();
    }
    return total;
}
static_assert(BorderPixels() == 9088);
// The ring's inner edge stands 3 pixels off the grid's cells on every side.
static_assert(BorderBands[1].x1 + 4 == CellOrigin.x && BorderBands[0].y1 + 4 == CellOrigin.y);
static_assert(BorderBands[2].x0 - 4 == CellOrigin.x + CellPitch * (GridWidth - 1) + CellSize - 1);
static_assert(BorderBands[3].y0 - 4 == CellOrigin.y + CellPitch * (GridHeight - 1) + CellSize - 1);
