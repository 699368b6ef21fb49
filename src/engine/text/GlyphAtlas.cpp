/*
 * Builds a glyph's distance field at its first request and keeps it in a texture page for later
 * ones. Find looks the glyph up by face and number, and on a miss Store packs the new field at the
 * cursor on the last page. Nothing is evicted and map nodes do not move, so entry references stay
 * valid.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Engine.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int PageSize = 2048;

Vec2 ToUv(int x, int y) {
    return Vec2(static_cast<float>(x), static_cast<float>(y)) / static_cast<float>(PageSize);
}

} // namespace

GlyphAtlas& GlyphAtlas::Get() {
    return AppLocal<GlyphAtlas>();
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const FontFace& face, std::uint32_t glyph) {
    const std::pair key(&face, glyph);
    if (const auto known = _entries.find(key); known != _entries.end()) {
        return known->second;
    }
    // Blanks are kept too, with a null page, so their field is not built twice. The right side
    // runs first: if it throws, no entry is left behind.
    return _entries[key] = Store(face.Field(glyph));
}

// Fields are dark at their rims, so neighbours need no gap.
GlyphAtlas::Entry GlyphAtlas::Store(const DistanceField& field) {
    if (field.Texels.empty()) {
        return {};
    }
    const FieldBox box = field.Box;
    if (_x + box.Width > PageSize) {
        _x = 0;
        _y += std::exchange(_rowHeight, 0);
    }
    if (_pages.empty() || _y + box.Height > PageSize) {
        _pages.push_back(std::make_shared<Texture>(PageSize, PageSize, Texture::Format::Distance));
        _x = _y = _rowHeight = 0;
    }
    _pages.back()->Write(_x, _y, box.Width, box.Height, field.Texels);
    const Entry entry{_pages.back().get(), box, ToUv(_x, _y), ToUv(_x + box.Width, _y + box.Height)};
    _x += box.Width;
    _rowHeight = std::max(_rowHeight, box.Height);
    return entry;
}

} // namespace engine
