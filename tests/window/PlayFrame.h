// What a frame of the game shows, in screen pixels: the grid's cells, the
// blue border, the places of the two pictures. The tests' own statement of
// the geometry, kept apart from the game's constants so that a wrong
// constant there shows here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "Picture.h"

namespace play_frame {

// A rectangle of pixels, both ends included.
struct Box {
    int x0, y0, x1, y1;
    bool Contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

constexpr int Width = 800;
constexpr int Height = 600;
constexpr int Columns = 32;
constexpr int Rows = 24;

constexpr Box TitlePictureBox{290, 225, 503, 385};
constexpr Box EndPictureBox{350, 265, 433, 328};
constexpr Box BorderOuter{70, 50, 721, 541};
constexpr Box BorderInner{74, 54, 717, 537};

constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t BorderBlue = 0x0000FF;
constexpr std::uint32_t FoodRed = 0xFF0000;
constexpr std::uint32_t HeadYellow = 0xFFFF00;
constexpr std::array<std::uint32_t, 4> BodyCycle{0x0A6420, 0x0A8230, 0x12A030, 0x0A8230};

// Cell (column, row): 18 by 18 pixels, 20 pixels from the next.
constexpr Box CellBox(int column, int row)
{
    return {77 + 20 * column, 57 + 20 * row, 94 + 20 * column, 74 + 20 * row};
}

// Segment 0 is the head; the body's colours go by index.
constexpr std::uint32_t SegmentColor(int index) { return index == 0 ? HeadYellow : BodyCycle[index % 4]; }

// Each cell's colour, read at a pixel of it outside `veil`; nothing for a
// cell the veil covers whole.
using CellColors = std::array<std::optional<std::uint32_t>, Columns * Rows>;
CellColors ReadCells(const Picture& frame, std::optional<Box> veil = std::nullopt);

// The frame that shows these cells: black, the border ring, every cell
// filled whole with its colour. Inside `veil` (a picture drawn over the
// grid) it takes `actual` as it stands.
Picture DrawGrid(const CellColors& cells, const Picture& actual, std::optional<Box> veil = std::nullopt);

// A serpent lying straight along one row, head to the right, as it runs
// when nobody steers.
struct StraightSerpent {
    int headColumn = -1;
    int headRow = -1;
    int length = 0;
    int foods = 0;        // red cells seen
    std::string problem;  // empty when the cells show such a serpent and at most one food
};
StraightSerpent ReadStraightSerpent(const CellColors& cells);

}  // namespace play_frame
