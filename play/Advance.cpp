// The rules of one frame: the pace and the start while waiting, then the
// steering, the steps, the meals and the haste.
#include <algorithm>
#include <array>
#include <cstdint>

#include "Pace.h"
#include "World.h"
#include "platform/VirtualKeys.h"

namespace {

struct ArrowKey {
    unsigned char code;
    GridPos direction;
};

// Tested in this order; the first held key that may turn wins.
constexpr std::array<ArrowKey, 4> SteeringOrder{{
    {vk::Up, {0, -1}},
    {vk::Down, {0, 1}},
    {vk::Left, {-1, 0}},
    {vk::Right, {1, 0}},
}};

bool IsOpposite(GridPos a, GridPos b) { return a.x == -b.x && a.y == -b.y; }

// The direction of the serpent's last step, from where its head and neck
// stand. Two turns between steps (Up, then Left, while moving right) would
// aim the head into the neck if turns were judged against the heading.
GridPos LastMove(const Serpent& serpent)
{
    const GridPos head = serpent.segments[0].position;
    const GridPos neck = serpent.segments[1].position;
    return {head.x - neck.x, head.y - neck.y};
}

// One unsigned test per axis also catches -1.
bool IsOnGrid(GridPos cell)
{
    return static_cast<std::uint32_t>(cell.x) < static_cast<std::uint32_t>(GridWidth) &&
           static_cast<std::uint32_t>(cell.y) < static_cast<std::uint32_t>(GridHeight);
}

}  // namespace

void World::Advance()
{
    if (!hasStarted) {
        for (const PaceKeys& pace : PaceTable) {
            if (window.IsKeyDown(pace.digit) || window.IsKeyDown(pace.numpad)) {
                framesPerStep = pace.framesPerStep;
                break;
            }
        }
        // The frame that takes Enter is already the first frame of play.
        if (window.IsKeyDown(vk::Return)) {
            hasStarted = true;
        }
    }
    if (hasEnded || !hasStarted) {
        return;
    }

    const GridPos lastMove = LastMove(serpent);
    for (const ArrowKey& arrow : SteeringOrder) {
        if (window.IsKeyDown(arrow.code) && !IsOpposite(arrow.direction, lastMove)) {
            heading = arrow.direction;
            break;
        }
    }

    // Reached or passed: haste may lower the pace to the count already made.
    ++stepTimer;
    if (stepTimer >= framesPerStep) {
        stepTimer = 0;
        Step();
    }

    // Counted in the frame that ends play too.
    ++hasteTimer;
    if (hasteTimer >= HasteInterval) {
        hasteTimer = 0;
        framesPerStep = std::max(framesPerStep - 1, MinFramesPerStep);
    }
}

void World::Step()
{
    const GridPos next{serpent.segments[0].position.x + heading.x, serpent.segments[0].position.y + heading.y};
    if (!IsOnGrid(next)) {
        hasEnded = true;
        return;
    }
    // The tail's cell is spared: the tail leaves it in this same step.
    for (int i = 0; i < serpent.length - 1; ++i) {
        if (serpent.segments[i].position == next) {
            hasEnded = true;
            return;
        }
    }

    const bool eats = next == food.cell;
    if (eats && serpent.length < MaxSegments) {
        ++serpent.length;  // the new tail takes the old tail's cell below
    }
    // Positions move along the body; colours stay with their indices.
    for (int i = serpent.length - 1; i > 0; --i) {
        serpent.segments[i].position = serpent.segments[i - 1].position;
    }
    serpent.segments[0].position = next;

    if (eats) {
        // A serpent over every cell leaves the food nowhere to go.
        if (serpent.length >= GridCells) {
            hasEnded = true;
            return;
        }
        PlaceFood(food, randomGenerator, serpent);
    }
}
