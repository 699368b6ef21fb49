#pragma once

#include "engine/core/Math.h"
#include "engine/text/FontFace.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

class Texture;

/// The distance fields of the glyphs drawn so far, packed in rows on as many pages as they need.
class GlyphAtlas {
public:
    struct Entry {
        /// Null for a blank.
        Texture* Page = nullptr;
        FieldBox Box;
        Vec2 UvTopLeft{0, 0};
        Vec2 UvBottomRight{0, 0};
    };

    static GlyphAtlas& Get();

    /// Makes the glyph's field at the first request.
    const Entry& Find(const FontFace& face, std::uint32_t glyph);

private:
    Entry Store(const DistanceField& field);

    std::map<std::pair<const FontFace*, std::uint32_t>, Entry> _entries;
    std::vector<std::shared_ptr<Texture>> _pages;
    int _x = 0;
    int _y = 0;
    int _rowHeight = 0;
};

} // namespace engine
