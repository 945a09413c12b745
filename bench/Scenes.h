// The play states the benchmarks measure, set directly on a World's members.
#pragma once

#include "play/World.h"

namespace bench {

// Cell k of a path that winds through the whole grid row by row: row 0 left
// to right, row 1 right to left, and so on; k from 0 to GridCells - 1.
GridPos WindingPathCell(int k);

// Waiting for Enter, with the serpent and timers as a new World has them.
void SetStartScreen(World& world);

// In play, `length` cells long (3 to GridCells): the tail on path cell 0,
// the head on path cell length - 1, heading for the next path cell, where
// the food lies. With the grid full the food lies under the head, where the
// last meal was.
void SetPlay(World& world, int length);

// As SetPlay, with play ended.
void SetEnded(World& world, int length);

}  // namespace bench
