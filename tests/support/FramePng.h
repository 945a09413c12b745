// Frames as PNG files, for the expectations of picture tests and for the
// actual and expected images a mismatch leaves behind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes width*height 0x00RRGGBB pixels, row by row, as an 8-bit RGB PNG;
// false on failure. Rows start `rowPitch` pixels apart (0: `width`), so a
// region of a larger frame is written from its first pixel.
bool WriteFramePng(const std::string& path, const std::uint32_t* pixels, int width, int height, int rowPitch = 0);

// Reads an RGB or RGBA PNG into 0x00RRGGBB pixels; false on failure.
bool ReadFramePng(const std::string& path, std::vector<std::uint32_t>& pixels, int& width, int& height);
