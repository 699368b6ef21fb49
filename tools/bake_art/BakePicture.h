#pragma once

#include <filesystem>

namespace bake {

/// Draws an SVG at every resolution the game may want, into one file. Throws when it cannot.
void BakePicture(const std::filesystem::path& source, const std::filesystem::path& target);

} // namespace bake
