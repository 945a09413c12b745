/*
 * Copies the title picture's colour table to the frame, pixel by pixel.
 */
#include "TitlePicture.h"

// Placeholder until the picture lands: a flat table.
const std::array<Rgb, TitlePicturePixels> TitlePictureColors{};

void PaintTitlePicture(int x, int y, Graphics& gfx)
{
    // Runs on across columns: dx 1, dy 0 reads entry 161.
    int i = 0;
    for (int dx = 0; dx < TitlePictureWidth; ++dx) {
        for (int dy = 0; dy < TitlePictureHeight; ++dy, ++i) {
            const Rgb& c = TitlePictureColors[i];
            gfx.WritePixel(x + dx, y + dy, c.r, c.g, c.b);
        }
    }
}
