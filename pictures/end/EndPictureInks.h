// The end picture's six colours: its main green and five shades of it,
// darkened towards black (blue stays green * 14 / 146). Red is 0 in all.
#pragma once

#include <array>
#include <cstdint>

struct EndPictureInk {
    char symbol;  // its character in the art
    std::uint8_t green;
    std::uint8_t blue;
};

constexpr char EndPictureBlank = '.';  // a position the picture never writes

inline constexpr std::array<EndPictureInk, 6> EndPictureInks{{
    {'#', 146, 14},  // main green 0x00920E
    {'1', 142, 13},  // 0x008E0D
    {'2', 118, 11},  // 0x00760B
    {'3', 70, 6},    // 0x004606
    {'4', 25, 2},    // 0x001902, nearly black but written all the same
    {'5', 3, 0},     // 0x000300, likewise
}};

// The shades keep the main green's hue.
constexpr bool InksShareTheHue()
{
    for (const EndPictureInk& ink : EndPictureInks) {
        if (ink.blue != ink.green * 14 / 146) {
            return false;
        }
    }
    return true;
}
static_assert(InksShareTheHue());
