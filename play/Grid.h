// The grid the serpent moves on: cells (0, 0) at the top left to (31, 23).
#pragma once

#include <cstdint>

constexpr int GridWidth = 32;
constexpr int GridHeight = 24;
constexpr int GridCells = GridWidth * GridHeight;

// A cell, or in World::heading a step vector (columns, rows; y grows down).
struct GridPos {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const GridPos&, const GridPos&) = default;
};
