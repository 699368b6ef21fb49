/*
 * Reads single pixels from an RGBA buffer and writes the whole buffer as a PNG through libpng's
 * simplified interface, throwing when either cannot be done.
 */
#include "engine/render/Bitmap.h"

#include <png.h>

#include <stdexcept>

namespace engine {

std::array<uint8_t, 4> Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) {
        throw std::out_of_range("The pixel lies outside the bitmap");
    }
    // Rows follow one another without padding: at a Width of 10, pixel (3, 2) is number 23 and
    // starts at byte 92.
    const uint8_t* pixel = &Pixels[static_cast<size_t>(y * Width + x) * 4];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(Width);
    image.height = static_cast<png_uint_32>(Height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // A row stride of 0 tells libpng that the rows are tightly packed.
    if (png_image_write_to_file(&image, file.c_str(), 0, Pixels.data(), 0, nullptr) == 0) {
        throw std::runtime_error("Cannot write " + file.string() + ": " + image.message);
    }
}

} // namespace engine
