// The serpent: a chain of segments, head first, each next to the one before.
#pragma once

#include <array>
#include <cstdint>

#include "Grid.h"
#include "platform/Graphics.h"

constexpr int MaxSegments = 30000;  // room in the array, far above the 768 cells
constexpr int StartLength = 3;
constexpr GridPos StartHead{2, 2};

constexpr PixelColor HeadRgb = 0xFFFF00;
// The body's colours, by segment index modulo 4.
constexpr std::array<PixelColor, 4> BodyRgbCycle{0x0A6420, 0x0A8230, 0x12A030, 0x0A8230};

// A segment's colour belongs to its index: cells move along the body, colours
// stay, so the pattern never travels.
constexpr PixelColor SegmentColor(int index)
{
    return index == 0 ? HeadRgb : BodyRgbCycle[index % BodyRgbCycle.size()];
}

struct Segment {
    GridPos position;
    PixelColor color = 0;
};

struct Serpent {
    // Index 0 is the head, length - 1 the tail. Records past the tail carry
    // their colour but no cell until the serpent grows over them.
    std::array<Segment, MaxSegments> segments;
    std::int32_t length = 0;
};
