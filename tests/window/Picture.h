// A screenshot or an expected image: pixels 0x00RRGGBB, row by row from the
// top-left corner.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Picture() = default;
    Picture(int width, int height, std::uint32_t fill = 0)
        : width(width), height(height), pixels(std::size_t(width) * std::size_t(height), fill)
    {
    }
    std::uint32_t& At(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    friend bool operator==(const Picture&, const Picture&) = default;
};

// Writes the picture as an 8-bit RGB PNG; throws std::runtime_error on failure.
void SavePng(const Picture& picture, const std::string& path);

// The first pixel, in reading order, where two pictures of the same size
// differ, as "(x, y): 0xRRGGBB, expected 0xRRGGBB", with the count of
// differing pixels; empty when they are equal.
std::string FirstDifference(const Picture& actual, const Picture& expected);

// Saves both pictures as <name>-actual.png and <name>-expected.png in the
// tests' output folder and says where, for a failure message.
std::string SaveMismatch(const std::string& name, const Picture& actual, const Picture& expected);
