/*
 * Sets a World's members straight to the scenes the benchmarks measure, without playing up to
 * them. The play scenes lay the serpent along one winding path, and the ended scene is the play
 * scene with one flag changed.
 */
#include "Scenes.h"

namespace bench {
namespace {

void ResetTimers(World& world)
{
    world.framesPerStep = StartFramesPerStep;
    world.stepTimer = 0;
    world.hasteTimer = 0;
}

}  // namespace

GridPos WindingPathCell(int k)
{
    const int row = k / GridWidth;
    const int along = k % GridWidth;
    // Odd rows run backwards, so consecutive cells always touch: k = GridWidth gives x = GridWidth
    // - 1 in row 1, right below the cell before it.
    return {row % 2 == 0 ? along : GridWidth - 1 - along, row};
}

void SetStartScreen(World& world)
{
    world.serpent.length = StartLength;
    for (int i = 0; i < StartLength; ++i) {
        world.serpent.segments[i].position = {StartHead.x - i, StartHead.y};
    }
    world.food.cell = {GridWidth - 1, GridHeight - 1};
    world.heading = {1, 0};
    world.hasStarted = false;
    world.hasEnded = false;
    ResetTimers(world);
}

void SetPlay(World& world, int length)
{
    world.serpent.length = length;
    for (int i = 0; i < length; ++i) {
        // Segment 0 is the head, so the path is read backwards from cell length - 1 down to 0.
        world.serpent.segments[i].position = WindingPathCell(length - 1 - i);
    }
    const GridPos head = WindingPathCell(length - 1);
    if (length < GridCells) {
        const GridPos next = WindingPathCell(length);
        world.food.cell = next;
        world.heading = {next.x - head.x, next.y - head.y};
    } else {
        // A full grid has no next path cell, so the heading stays as it was.
        world.food.cell = head;
    }
    world.hasStarted = true;
    world.hasEnded = false;
    ResetTimers(world);
}

void SetEnded(World& world, int length)
{
    SetPlay(world, length);
    world.hasEnded = true;
}

}  // namespace bench
