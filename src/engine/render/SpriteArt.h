#pragma once

#include "engine/render/ArtFile.h"
#include "engine/render/Bitmap.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// A baked picture on disk. Its header is read once and kept for as long as the process runs.
struct SpriteArt {
    std::string Name;
    std::filesystem::path File;
    artfile::Header Info;
    /// Counts up from 0 in order of first use.
    size_t Index = 0;

    /// Null when there is no such picture. Throws when its file is damaged.
    static const SpriteArt* Find(std::string_view name);

    /// The smallest level that is still sharp at this many screen pixels to a canvas unit.
    int LevelFor(float pixelsPerUnit) const;
    /// Premultiplied.
    Bitmap ReadLevel(int level) const;
};

} // namespace engine
