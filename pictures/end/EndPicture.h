// The end screen's picture: 84 by 64 pixels laid over the frozen grid,
// transparent wherever it writes nothing.
#pragma once

#include "platform/Graphics.h"

constexpr int EndPictureWidth = 84;
constexpr int EndPictureHeight = 64;

// Writes the picture's pixels with the top-left corner at frame pixel (x, y),
// row by row, each row left to right. The caller keeps the box in the frame.
void PaintEndPicture(int x, int y, Graphics& gfx);
