#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace levels {

/// ARGB pixels, the top row first.
struct Bitmap {
    int Width = 0;
    std::vector<std::uint32_t> Pixels;

    std::uint32_t At(int x, int y) const { return Pixels[y * Width + x]; }
};

/// A parsed SVG document. Throws `AssetError` for text that is none.
class Svg {
public:
    explicit Svg(const std::string& text);

    engine::Vec2 Size() const;
    /// Drawn to fill the given size, with hard edges.
    Bitmap Stretch(int width, int height) const;
    void SavePng(const std::string& path) const;

private:
    std::shared_ptr<void> _handle;
};

} // namespace levels
