// How fast the serpent moves: the pace keys before the start, and the haste
// that quickens play by itself.
#pragma once

#include <array>
#include <cstdint>

#include "platform/VirtualKeys.h"

// Running frames between two quickenings, and the pace they stop at.
constexpr std::int32_t HasteInterval = 500;
constexpr std::int32_t MinFramesPerStep = 7;

struct PaceKeys {
    unsigned char digit;
    unsigned char numpad;
    std::int32_t framesPerStep;
};

// Fastest first: with several keys held, the first match wins.
constexpr std::array<PaceKeys, 4> PaceTable{{
    {vk::Digit0 + 4, vk::Numpad0 + 4, 7},
    {vk::Digit0 + 3, vk::Numpad0 + 3, 12},
    {vk::Digit0 + 2, vk::Numpad0 + 2, 15},
    {vk::Digit0 + 1, vk::Numpad0 + 1, 20},
}};
