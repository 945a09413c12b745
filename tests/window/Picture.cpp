/*
 * Compares screenshots with expected images and keeps both as PNG files when they disagree. A test
 * asks FirstDifference first: an empty answer means equal pictures, otherwise it is the failure
 * text, and SaveMismatch adds the paths of the two files it writes through SavePng.
 */
#include "Picture.h"

#include "tests/support/FramePng.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

#ifndef MISMATCH_OUTPUT_DIR
#error "MISMATCH_OUTPUT_DIR names the folder for the pictures of failed comparisons"
#endif

namespace {

std::string Hex(std::uint32_t rgb)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", rgb);
    return text;
}

}  // namespace

void SavePng(const Picture& picture, const std::string& path)
{
    if (!WriteFramePng(path, picture.pixels.data(), picture.width, picture.height)) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::string FirstDifference(const Picture& actual, const Picture& expected)
{
    // At indexes by its own picture's width, so the sizes must match before one loop may read both
    // pictures.
    if (actual.width != expected.width || actual.height != expected.height) {
        return "sizes differ: " + std::to_string(actual.width) + "x" + std::to_string(actual.height) +
               ", expected " + std::to_string(expected.width) + "x" + std::to_string(expected.height);
    }
    std::string first;
    std::size_t count = 0;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            // count++ runs only after a mismatch and yields 0 just once, so the first differing
            // pixel writes the text while later ones are merely counted.
            if (actual.At(x, y) != expected.At(x, y) && count++ == 0) {
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + Hex(actual.At(x, y)) +
                        ", expected " + Hex(expected.At(x, y));
            }
        }
    }
    return count == 0 ? std::string() : first + " (" + std::to_string(count) + " pixels differ)";
}

std::string SaveMismatch(const std::string& name, const Picture& actual, const Picture& expected)
{
    const std::filesystem::path dir = MISMATCH_OUTPUT_DIR;
    // Creates missing parents and accepts a folder that already exists, so repeated failures can
    // share it.
    std::filesystem::create_directories(dir);
    const std::string a = (dir / (name + "-actual.png")).string();
    const std::string e = (dir / (name + "-expected.png")).string();
    SavePng(actual, a);
    SavePng(expected, e);
    return "pictures saved: " + a + " and " + e;
}
