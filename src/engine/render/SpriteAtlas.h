#pragma once

#include "engine/core/Math.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/Texture.h"

#include <optional>

namespace engine {

/// Where one level of a sprite lies in a texture.
struct SpriteRegion {
    Texture* Page = nullptr;
    Vec2 BottomLeft{0, 0};
    Vec2 TopRight{0, 0};

    /// Texture coordinates for a fraction of the sprite, (0, 0) being its bottom left.
    Vec2 At(Vec2 fraction) const { return BottomLeft + (TopRight - BottomLeft) * fraction; }
};

/// Packs sprites into shared textures as they are first drawn, at the size they are drawn.
class SpriteAtlas {
public:
    const SpriteRegion& Region(const SpriteArt& art, float pixelsPerUnit);
    /// A texture of its own that tiles, for lines and meshes.
    Texture& Repeating(const SpriteArt& art);

    /// Forgets everything once screens long closed have filled it. Call between frames; true when it did.
    bool Trim();
    size_t Bytes() const { return _bytes; }

private:
    /// A row of a page, filled from the left with pictures of about its height.
    struct Shelf {
        Texture* Page;
        int Y, Height, Used;
    };
    struct Entry {
        SpriteRegion Levels[artfile::MaxLevels];
        Texture* Repeating = nullptr;
    };

    Entry& EntryOf(const SpriteArt& art);
    SpriteRegion Pack(const Bitmap& picture);
    Shelf& ShelfFor(int width, int height);
    Texture& AddTexture(int width, int height, Texture::Sampling sampling = Texture::Sampling::Clamped);
    Texture& AddTexture(const Bitmap& picture, Texture::Sampling sampling);

    std::vector<Entry> _entries;
    std::vector<std::shared_ptr<Texture>> _textures;
    std::vector<Shelf> _shelves;
    size_t _bytes = 0;
    /// What the frame after the last trim needed; trimming below that would only thrash.
    std::optional<size_t> _workingBytes;
};

} // namespace engine
