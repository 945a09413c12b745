// The start screen's picture: 214 by 161 opaque pixels.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Graphics.h"

constexpr int TitlePictureWidth = 214;
constexpr int TitlePictureHeight = 161;
constexpr int TitlePicturePixels = TitlePictureWidth * TitlePictureHeight;

struct Rgb {
    std::uint8_t r, g, b;
};

// Colours in write order: entry i is the pixel at dx = i / 161, dy = i % 161,
// column by column, each column top down.
extern const std::array<Rgb, TitlePicturePixels> TitlePictureColors;

// Writes all 34,454 pixels with the top-left corner at frame pixel (x, y),
// one WritePixel each in table order. The caller keeps the box in the frame.
void PaintTitlePicture(int x, int y, Graphics& gfx);
