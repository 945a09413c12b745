// The end picture as the paint loop walks it: the written positions of the
// art with their colours, in write order (row by row, each row left to
// right), built from the art at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "EndPicture.h"
#include "EndPictureArt.h"
#include "EndPictureInks.h"

struct EndPictureWrite {
    std::uint8_t dx;
    std::uint8_t dy;
    std::uint8_t green;
    std::uint8_t blue;
};

// The ink a character of the art stands for. A character outside the legend
// throws, which stops the build where the table is made.
constexpr const EndPictureInk& EndPictureInkOf(char symbol)
{
    for (const EndPictureInk& ink : EndPictureInks) {
        if (ink.symbol == symbol) {
            return ink;
        }
    }
    throw std::logic_error("end picture art: a character outside the legend");
}

constexpr std::size_t CountEndPictureWrites()
{
    std::size_t count = 0;
    for (std::string_view row : EndPictureArt) {
        if (row.size() != EndPictureWidth) {
            throw std::logic_error("end picture art: a row of the wrong width");
        }
        for (char symbol : row) {
            if (symbol != EndPictureBlank) {
                EndPictureInkOf(symbol);
                ++count;
            }
        }
    }
    return count;
}

inline constexpr std::size_t EndPictureWriteCount = CountEndPictureWrites();

constexpr std::array<EndPictureWrite, EndPictureWriteCount> BuildEndPictureWrites()
{
    std::array<EndPictureWrite, EndPictureWriteCount> writes{};
    std::size_t next = 0;
    for (int dy = 0; dy < EndPictureHeight; ++dy) {
        for (int dx = 0; dx < EndPictureWidth; ++dx) {
            const char symbol = EndPictureArt[dy][dx];
            if (symbol != EndPictureBlank) {
                const EndPictureInk& ink = EndPictureInkOf(symbol);
                writes[next++] = {static_cast<std::uint8_t>(dx), static_cast<std::uint8_t>(dy), ink.green,
                                  ink.blue};
            }
        }
    }
    return writes;
}

inline constexpr std::array<EndPictureWrite, EndPictureWriteCount> EndPictureWrites = BuildEndPictureWrites();
