#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr int PageSide = 1024;
constexpr int LargestPackedSide = 400;
constexpr size_t SpareBytes = 14 << 20;
constexpr float LargestRepeatingSide = 256;

/// Repeats the outermost pixels once, so that filtering never reaches a neighbour.
std::vector<uint8_t> WithMargin(const Bitmap& picture) {
    const size_t row = static_cast<size_t>(picture.Width) * 4;
    std::vector<uint8_t> padded((row + 8) * static_cast<size_t>(picture.Height + 2));
    uint8_t* out = padded.data();
    for (int y = -1; y <= picture.Height; ++y, out += row + 8) {
        const uint8_t* in = &picture.Pixels[static_cast<size_t>(std::clamp(y, 0, picture.Height - 1)) * row];
        std::memcpy(out, in, 4);
        std::memcpy(out + 4, in, row);
        std::memcpy(out + 4 + row, in + row - 4, 4);
    }
    return padded;
}

} // namespace

const SpriteRegion& SpriteAtlas::Region(const SpriteArt& art, float pixelsPerUnit) {
    const int level = art.LevelFor(pixelsPerUnit);
    SpriteRegion& region = EntryOf(art).Levels[level];
    if (!region.Page) {
        region = Pack(art.ReadLevel(level));
    }
    return region;
}

Texture& SpriteAtlas::Repeating(const SpriteArt& art) {
    Texture*& texture = EntryOf(art).Repeating;
    if (!texture) {
        const int level = art.LevelFor(LargestRepeatingSide / std::max(art.Info.Width, art.Info.Height));
        texture = &AddTexture(art.ReadLevel(level), Texture::Sampling::RepeatedWithMipmaps);
    }
    return *texture;
}

bool SpriteAtlas::Trim() {
    if (!_workingBytes && _bytes > 0) {
        _workingBytes = _bytes;
    }
    if (_bytes <= _workingBytes.value_or(0) + SpareBytes) {
        return false;
    }
    *this = {};
    return true;
}

SpriteAtlas::Entry& SpriteAtlas::EntryOf(const SpriteArt& art) {
    if (art.Index >= _entries.size()) {
        _entries.resize(art.Index + 1);
    }
    return _entries[art.Index];
}

SpriteRegion SpriteAtlas::Pack(const Bitmap& picture) {
    if (std::max(picture.Width, picture.Height) > LargestPackedSide) {
        return {&AddTexture(picture, Texture::Sampling::Clamped), {0, 1}, {1, 0}};
    }
    const int width = picture.Width + 2;
    const int height = picture.Height + 2;
    Shelf& shelf = ShelfFor(width, height);
    const int x = shelf.Used;
    shelf.Used += width;
    shelf.Page->Write(x, shelf.Y, width, height, WithMargin(picture));

    const float side = PageSide;
    return {shelf.Page, Vec2(x + 1, shelf.Y + height - 1) / side, Vec2(x + width - 1, shelf.Y + 1) / side};
}

SpriteAtlas::Shelf& SpriteAtlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : _shelves) {
        if (shelf.Height >= height && shelf.Height <= height * 3 / 2 + 8 && shelf.Used + width <= PageSide) {
            return shelf;
        }
    }
    const int rounded = (height + 7) / 8 * 8;
    if (!_shelves.empty()) {
        const Shelf last = _shelves.back();
        if (last.Y + last.Height + rounded <= PageSide) {
            return _shelves.emplace_back(Shelf{last.Page, last.Y + last.Height, rounded, 0});
        }
    }
    return _shelves.emplace_back(Shelf{&AddTexture(PageSide, PageSide), 0, rounded, 0});
}

Texture& SpriteAtlas::AddTexture(int width, int height, Texture::Sampling sampling) {
    _bytes += static_cast<size_t>(width * height) * 4;
    return *_textures.emplace_back(std::make_shared<Texture>(width, height, Texture::Format::Rgba, sampling));
}

Texture& SpriteAtlas::AddTexture(const Bitmap& picture, Texture::Sampling sampling) {
    Texture& texture = AddTexture(picture.Width, picture.Height, sampling);
    texture.Write(0, 0, picture.Width, picture.Height, picture.Pixels);
    return texture;
}

} // namespace engine
