/*
 * Converts between 32-bit pixels in memory and 8-bit RGB PNG files through libpng. Writing uses
 * the row-by-row interface, where errors jump back to a setjmp point, while reading uses the
 * simplified png_image interface, which reports errors by return value. Both drop or clear the top
 * byte, so a pixel survives a round trip only in its low 24 bits.
 */
#include "FramePng.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

bool WriteFramePng(const std::string& path, const std::uint32_t* pixels, int width, int height, int rowPitch)
{
    const std::size_t pitch = rowPitch > 0 ? static_cast<std::size_t>(rowPitch) : static_cast<std::size_t>(width);
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // The || order matters: when png is null, info is null too, and png_jmpbuf is not reached.
    // Later libpng errors jump back here with a non-zero value and end in the same cleanup.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The pitch counts pixels, not bytes: with a pitch of 800, x 5 in row 2 is pixel 1605.
            const std::uint32_t p = pixels[static_cast<std::size_t>(y) * pitch + x];
            row[x * 3 + 0] = static_cast<png_byte>(p >> 16);
            row[x * 3 + 1] = static_cast<png_byte>(p >> 8);
            row[x * 3 + 2] = static_cast<png_byte>(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool ReadFramePng(const std::string& path, std::vector<std::uint32_t>& pixels, int& width, int& height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        return false;
    }
    image.format = PNG_FORMAT_RGB;
    // The format must be set first, since the size macro derives from it. The buffer starts
    // zeroed, and with no background given libpng blends an image with alpha onto it, hence onto
    // black.
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return false;
    }
    // The outputs are touched only after a full read, so a failure leaves the caller's values as
    // they were.
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    pixels.resize(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = (std::uint32_t{rgb[i * 3]} << 16) | (std::uint32_t{rgb[i * 3 + 1]} << 8) | rgb[i * 3 + 2];
    }
    return true;
}
