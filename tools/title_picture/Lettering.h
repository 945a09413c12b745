// The two pieces of lettering on the title photograph, as vector shapes in
// picture pixels (x to the right, y downward from the top-left corner).
#pragma once

#include <vector>

#include "Shapes.h"

// The caption "[Tovi]", top right: black glyphs inside a lavender band.
struct Caption {
    Shape glyphs;
    // Pixels to search: the band reaches 3 pixels past the glyphs.
    int x0, y0, x1, y1;
};
Caption MakeCaption();

constexpr double CaptionBandWidth = 3.0;

// The prompt "PRESS ENTER" in black bold capitals, lower middle.
struct PromptLetter {
    char name;
    Shape shape;
    int solidX0, solidX1;  // its solid black columns
    int solidY0;           // its top solid row; all end with row PromptBottomRow
};
std::vector<PromptLetter> MakePrompt();

constexpr int PromptBottomRow = 131;
constexpr int PromptTallTopRow = 114;
constexpr int PromptSmallTopRow = 118;
