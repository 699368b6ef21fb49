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

    /// Call between frames. Lets go of a picture too large for a page once it has gone undrawn for a few frames,
    /// and empties the pages once they hold too much of what screens since closed left behind, or once everything
    /// held has grown too far past what was needed; true when it emptied them.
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
        /// The count of trims when each level was last drawn.
        int DrawnAt[artfile::MaxLevels] = {};
        Texture* Repeating = nullptr;
        /// For a level not held, in counts of trims: since when it has been wanted unbroken, and when it last was.
        struct Wanting {
            int Since = 0;
            int Last = -2;
        };
        Wanting Wanted[artfile::MaxLevels];
    };
    /// A region given out, by what it was asked for with.
    struct Asked {
        size_t Entry;
        int Trims;
        int Level;
        /// The scales it was asked for at: one alone while a smaller level makes do for the one wanted, and otherwise
        /// the least and the greatest of those that want it.
        float LeastScale;
        float GreatestScale;
        bool IsWanted;
    };
    /// A level of a sprite that is in the atlas.
    struct Placed {
        size_t Entry;
        int Level;
        size_t Bytes;
        /// On a texture of its own, not on a page.
        bool Single;
        /// Which of the shelves it is on, when it is on a page.
        int Shelf = -1;
    };

    /// Whether the last region given out is the one that this would give, and its use is marked already.
    bool IsAskedAgain(const SpriteArt& art, float pixelsPerUnit);
    /// Marks the level drawn, loading it if need be.
    int LevelToDraw(const SpriteArt& art, float pixelsPerUnit);
    Entry& EntryOf(const SpriteArt& art);
    /// The level to draw a sprite with that wants `level`: the next smaller one while it can stand in for it.
    int MakeDoWith(const SpriteArt& art, Entry& entry, int level, float pixelsPerUnit);
    /// Says which shelf it went on, if any.
    SpriteRegion Pack(const Bitmap& picture, int& shelfIndex);
    Shelf& ShelfFor(int width, int height);
    Texture& AddTexture(int width, int height, Texture::Sampling sampling = Texture::Sampling::Clamped);
    Texture& AddTexture(const Bitmap& picture, Texture::Sampling sampling);
    bool IsUndrawn(const Placed& placed) const;
    /// Lets go of the singles gone undrawn, and returns what the pages hold of what has: the pictures' bytes, and
    /// the whole of each shelf that holds nothing else.
    size_t LetGoOfUndrawnSingles();
    /// Forgets the pages, and what tiles, keeping the singles.
    void EmptyPages();

    std::vector<Entry> _entries;
    std::vector<std::shared_ptr<Texture>> _textures;
    std::vector<Shelf> _shelves;
    std::vector<Placed> _placed;
    int _trims = 0;
    size_t _bytes = 0;
    /// What the frame after the last trim needed; trimming below that would only thrash.
    std::optional<size_t> _workingBytes;
    /// The last region given out. Asked for again before any other and before a trim, as each of a board's arrows asks
    /// for its head, at the same scale or at any that wants the same level as one held, it is the same one, and its use
    /// is marked already: what decides it changes only then.
    std::optional<Asked> _lastAsked;
};

} // namespace engine
