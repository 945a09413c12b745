// An RGB picture in memory and its PNG form (libpng).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Pixel {
    std::uint8_t r, g, b;
    bool operator==(const Pixel&) const = default;
};

struct Image {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;  // row by row from the top-left

    Pixel& at(int x, int y) { return pixels[std::size_t(y * width + x)]; }
    const Pixel& at(int x, int y) const { return pixels[std::size_t(y * width + x)]; }
};

// Throws std::runtime_error when the file cannot be read or written.
Image ReadPng(const std::string& path);
void WritePng(const std::string& path, const Image& image);
Image Enlarged(const Image& image, int factor);
