// The food, and the rule that places it on a free cell.
#pragma once

#include <cstdint>

#include "Grid.h"
#include "Serpent.h"

// 2^32 - 16, the largest multiple of 24 not above 2^32: a row draw at or
// above it would favour the first rows, so it is drawn again.
constexpr std::uint32_t FoodDrawBound = 4294967280u;

struct Food {
    GridPos cell;  // only PlaceFood sets it, always to a cell no segment covers
};

// Draws a cell until one is free of every live segment: the column from one
// 32-bit draw (its low 5 bits), the row from the first draw below
// FoodDrawBound (modulo 24). `source` is any generator of 32-bit values.
// The serpent must leave at least one cell free; World::Advance ends play
// before a full grid would make this loop forever.
template <class Source>
void PlaceFood(Food& food, Source& source, const Serpent& serpent)
{
    for (;;) {
        const auto x = static_cast<std::int32_t>(static_cast<std::uint32_t>(source()) % GridWidth);
        std::uint32_t s = 0;
        do {
            s = static_cast<std::uint32_t>(source());
        } while (s >= FoodDrawBound);
        const GridPos cell{x, static_cast<std::int32_t>(s % GridHeight)};

        bool covered = false;
        for (int i = 0; i < serpent.length && !covered; ++i) {
            covered = serpent.segments[i].position == cell;
        }
        if (!covered) {
            food.cell = cell;
            return;
        }
    }
}
