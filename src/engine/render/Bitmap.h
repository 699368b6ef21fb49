#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// RGBA pixels in memory, rows from the top.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;

    /// Throws outside the bitmap.
    std::array<uint8_t, 4> At(int x, int y) const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

} // namespace engine
