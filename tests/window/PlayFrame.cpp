/*
 * Turns a screenshot into one colour per grid cell and back into a full frame, so a test can
 * compare whole pictures without knowing beforehand where the food lies. ReadCells samples a
 * single pixel per cell and DrawGrid paints whole cells from the samples; comparing its result
 * with the screenshot shows uneven cells and stray pixels between them. ReadStraightSerpent judges
 * the colours themselves: head, body order, food and leftovers.
 */
#include "PlayFrame.h"

#include <cstdio>
#include <utility>

namespace play_frame {

namespace {

std::optional<std::uint32_t>& Cell(CellColors& cells, int column, int row)
{
    return cells[std::size_t(row) * Columns + std::size_t(column)];
}

std::optional<std::uint32_t> Cell(const CellColors& cells, int column, int row)
{
    return cells[std::size_t(row) * Columns + std::size_t(column)];
}

std::string Where(int column, int row)
{
    return "(" + std::to_string(column) + ", " + std::to_string(row) + ")";
}

std::string Hex(std::uint32_t rgb)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", rgb);
    return text;
}

}  // namespace

CellColors ReadCells(const Picture& frame, std::optional<Box> veil)
{
    CellColors cells;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const Box b = CellBox(column, row);
            // Takes the first corner outside the veil. Under EndPictureBox, cell (13, 10) starts
            // at (337, 257) and still shows its top-left corner, while cell (14, 11) lies inside
            // and stays empty. Both shapes are rectangles, so a veil holding all four corners
            // holds the whole cell.
            for (const auto& [x, y] : {std::pair{b.x0, b.y0}, {b.x1, b.y0}, {b.x0, b.y1}, {b.x1, b.y1}}) {
                if (!veil || !veil->Contains(x, y)) {
                    Cell(cells, column, row) = frame.At(x, y);
                    break;
                }
            }
        }
    }
    return cells;
}

Picture DrawGrid(const CellColors& cells, const Picture& actual, std::optional<Box> veil)
{
    Picture expected(Width, Height, Black);
    for (int y = BorderOuter.y0; y <= BorderOuter.y1; ++y) {
        for (int x = BorderOuter.x0; x <= BorderOuter.x1; ++x) {
            if (!BorderInner.Contains(x, y)) {
                expected.At(x, y) = BorderBlue;
            }
        }
    }
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const Box b = CellBox(column, row);
            for (int y = b.y0; y <= b.y1; ++y) {
                for (int x = b.x0; x <= b.x1; ++x) {
                    expected.At(x, y) = Cell(cells, column, row).value_or(Black);
                }
            }
        }
    }
    // Comes last, so that it also replaces the black painted for hidden cells; the veiled part
    // then equals the screenshot by construction.
    if (veil) {
        for (int y = veil->y0; y <= veil->y1; ++y) {
            for (int x = veil->x0; x <= veil->x1; ++x) {
                expected.At(x, y) = actual.At(x, y);
            }
        }
    }
    return expected;
}

StraightSerpent ReadStraightSerpent(const CellColors& cells)
{
    StraightSerpent s;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const auto c = Cell(cells, column, row);
            // An empty optional equals no colour, so a veiled cell counts neither as head nor as
            // food.
            if (c == HeadYellow) {
                if (s.headColumn >= 0) {
                    s.problem = "two heads, at " + Where(s.headColumn, s.headRow) + " and " + Where(column, row);
                    return s;
                }
                s.headColumn = column;
                s.headRow = row;
            }
            s.foods += c == FoodRed ? 1 : 0;
        }
    }
    if (s.headColumn < 0) {
        s.problem = "no head";
        return s;
    }
    // The body: the coloured cells left of the head, colours by index.
    s.length = 1;
    // s.length is both the count so far and the index of the next segment. With the head in column
    // 5, column 4 must have SegmentColor(1), 0x0A8230, and column 3 SegmentColor(2), 0x12A030. A
    // veiled cell ends the walk just as a black one does.
    for (int column = s.headColumn - 1; column >= 0; --column) {
        const auto c = Cell(cells, column, s.headRow);
        if (!c || *c == Black || *c == FoodRed) {
            break;
        }
        if (*c != SegmentColor(s.length)) {
            s.problem = "segment " + std::to_string(s.length) + " at " + Where(column, s.headRow) + " is " +
                        Hex(*c) + ", expected " + Hex(SegmentColor(s.length));
            return s;
        }
        ++s.length;
    }
    int coloured = 0;
    for (const auto& c : cells) {
        coloured += (c && *c != Black) ? 1 : 0;
    }
    // Head, body and food must account for each coloured cell. A length of 3 with one food but 5
    // coloured cells leaves one over, for instance right of the head or in another row.
    if (coloured != s.length + s.foods) {
        s.problem = std::to_string(coloured - s.length - s.foods) + " coloured cells belong to no serpent";
    } else if (s.length < 3) {
        s.problem = "the serpent is " + std::to_string(s.length) + " cells long";
    } else if (s.foods > 1) {
        s.problem = std::to_string(s.foods) + " food cells";
    }
    return s;
}

}  // namespace play_frame
