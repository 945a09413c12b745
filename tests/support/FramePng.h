// Frames as PNG files, for the expectations of picture tests and for the
// actual and expected images a mismatch leaves behind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes width*height 0x00RRGGBB pixels, row by row; false on failure.
bool WriteFramePng(const std::string& path, const std::uint32_t* pixels, int width, int height);

// Reads an RGB or RGBA PNG into 0x00RRGGBB pixels; false on failure.
bool ReadFramePng(const std::string& path, std::vector<std::uint32_t>& pixels, int& width, int& height);
