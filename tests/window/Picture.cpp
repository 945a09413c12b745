#include "Picture.h"

#include <png.h>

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
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("libpng could not start");
    }
    std::vector<png_byte> row(std::size_t(picture.width) * 3);
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng failed on " + path);
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, png_uint_32(picture.width), png_uint_32(picture.height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t p = picture.At(x, y);
            row[std::size_t(x) * 3 + 0] = png_byte(p >> 16);
            row[std::size_t(x) * 3 + 1] = png_byte(p >> 8);
            row[std::size_t(x) * 3 + 2] = png_byte(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

std::string FirstDifference(const Picture& actual, const Picture& expected)
{
    if (actual.width != expected.width || actual.height != expected.height) {
        return "sizes differ: " + std::to_string(actual.width) + "x" + std::to_string(actual.height) +
               ", expected " + std::to_string(expected.width) + "x" + std::to_string(expected.height);
    }
    std::string first;
    std::size_t count = 0;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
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
    std::filesystem::create_directories(dir);
    const std::string a = (dir / (name + "-actual.png")).string();
    const std::string e = (dir / (name + "-expected.png")).string();
    SavePng(actual, a);
    SavePng(expected, e);
    return "pictures saved: " + a + " and " + e;
}
