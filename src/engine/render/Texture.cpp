/*
 * Holds written rectangles in memory until the back end collects them. Write checks and copies
 * each one, and TakePatches hands them over in the order they were written, leaving the queue
 * empty.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

Texture::Texture(int width, int height, Format format, Sampling sampling)
    : _width(width), _height(height), _format(format), _sampling(sampling) {}

void Texture::Write(int x, int y, int width, int height, std::span<const uint8_t> pixels) {
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > _width || y + height > _height) {
        throw std::out_of_range("The pixels lie outside the texture");
    }
    if (pixels.size() !=
        static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(BytesPerPixel())) {
        throw std::invalid_argument("The pixels do not fill the rectangle");
    }
    // An empty rectangle passes both checks but must not count: 0 by 5 at y 10 would raise
    // _rowsWritten to 15.
    if (!pixels.empty()) {
        _rowsWritten = std::max(_rowsWritten, y + height);
        _patches.push_back({x, y, width, height, {pixels.begin(), pixels.end()}});
    }
}

std::vector<Texture::Patch> Texture::TakePatches() {
    return std::exchange(_patches, {});
}

} // namespace engine
