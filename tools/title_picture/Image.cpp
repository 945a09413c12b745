/*
 * Moves pictures between PNG files and memory through libpng's simplified interface and enlarges
 * them by whole factors.
 */
#include "Image.h"

#include <png.h>

#include <stdexcept>

Image ReadPng(const std::string& path)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        throw std::runtime_error(path + ": " + png.message);
    // Asking for plain RGB makes libpng convert other PNG layouts to three bytes a pixel, which is
    // what lets it write straight into the Pixel array.
    png.format = PNG_FORMAT_RGB;
    Image image;
    image.width = int(png.width);
    image.height = int(png.height);
    image.pixels.resize(std::size_t(image.width) * std::size_t(image.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        throw std::runtime_error(path + ": " + png.message);
    return image;
}

void WritePng(const std::string& path, const Image& image)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr))
        throw std::runtime_error(path + ": " + png.message);
}

Image Enlarged(const Image& image, int factor)
{
    Image out;
    out.width = image.width * factor;
    out.height = image.height * factor;
    out.pixels.resize(std::size_t(out.width) * std::size_t(out.height));
    // Integer division repeats each source pixel as a factor by factor block without blending: at
    // factor 3, columns 3 to 5 read source column 1.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.at(x, y) = image.at(x / factor, y / factor);
    return out;
}
