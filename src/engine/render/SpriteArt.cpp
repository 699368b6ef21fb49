/*
 * Finds baked pictures by name, keeping each header in a table for the whole process, and reads
 * pixels from disk only when a level is asked for. A caller gets an entry from the lookup, picks a
 * level for its scale and then has that level decoded.
 */
#include "engine/render/SpriteArt.h"

#include "engine/core/Assets.h"

#include <zstd.h>

#include <algorithm>
#include <fstream>
#include <map>

namespace engine {
namespace {

/// A little more than one texel to a pixel: at exactly one, a sprite between pixels would blur.
constexpr float Oversampling = 1.2f;

bool IsSound(const artfile::Header& header) {
    const auto fits = [](const artfile::Level& level) {
        return std::min(level.Width, level.Height) > 0 && std::max(level.Width, level.Height) <= artfile::MaxSide;
    };
    // The count is checked before the levels are walked, since a larger one would run past the
    // array.
    return header.Signature == artfile::Magic && header.LevelCount > 0 && header.LevelCount <= artfile::MaxLevels &&
           std::all_of(header.Levels, header.Levels + header.LevelCount, fits);
}

[[noreturn]] void ThrowDamaged(const std::filesystem::path& file) {
    throw AssetError(fmt::format("the asset {} is damaged", file.string()));
}

} // namespace

const SpriteArt* SpriteArt::Find(std::string_view name) {
    // What is on disk is the same for every application, so this outlives them.
    static std::map<std::string, SpriteArt, std::less<>> known;
    if (const auto found = known.find(name); found != known.end()) {
        return &found->second;
    }

    const std::string path = fmt::format("art/{}{}", name, artfile::Extension);
    if (!Assets::Exists(path)) {
        return nullptr;
    }
    SpriteArt art{.Name = std::string(name), .File = Assets::Locate(path), .Index = known.size()};
    std::ifstream file(art.File, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(&art.Info), sizeof(art.Info)) || !IsSound(art.Info)) {
        ThrowDamaged(art.File);
    }
    // A map never moves its elements, so pointers given out stay valid as it grows. A missing
    // picture is not remembered and is looked for again.
    return &known.emplace(name, std::move(art)).first->second;
}

int SpriteArt::LevelFor(float pixelsPerUnit) const {
    const bool wide = Info.Width >= Info.Height;
    const float wanted = (wide ? Info.Width : Info.Height) * pixelsPerUnit * Oversampling;
    // Starts from the last level and steps towards 0 until the longer side suffices. 100 units at
    // 2 pixels each want 240 texels: of levels 400, 200 and 100 wide, the first is taken. Level 0
    // is returned even when too small.
    int level = Info.LevelCount - 1;
    while (level > 0 && static_cast<float>(wide ? Info.Levels[level].Width : Info.Levels[level].Height) < wanted) {
        --level;
    }
    return level;
}

Bitmap SpriteArt::ReadLevel(int level) const {
    const artfile::Level& stored = Info.Levels[level];
    std::vector<char> packed(stored.ByteCount);
    std::ifstream file(File, std::ios::binary);
    file.seekg(stored.Offset);
    file.read(packed.data(), stored.ByteCount);

    Bitmap bitmap{stored.Width, stored.Height,
                  std::vector<uint8_t>(static_cast<size_t>(stored.Width * stored.Height) * 4)};
    std::vector<uint8_t>& pixels = bitmap.Pixels;
    // A failed open, seek or read shows here, before anything is unpacked. An error code from zstd
    // differs from the expected size too, as does a short result.
    if (!file || ZSTD_decompress(pixels.data(), pixels.size(), packed.data(), packed.size()) != pixels.size()) {
        ThrowDamaged(File);
    }
    return bitmap;
}

} // namespace engine
