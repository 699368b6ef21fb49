#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {
namespace {

constexpr int PageSide = 1024;
constexpr int LargestPackedSide = 256;
constexpr size_t SpareBytes = 14 << 20;
/// What the pages may hold of pictures gone undrawn for a while, in bytes: 256 rows of a page. More than a few
/// hundred rows of them would have the GPU hold the next power of two of a page's rows.
constexpr size_t UndrawnBytesKept = 1 << 20;
constexpr float LargestRepeatingSide = 256;
/// A picture of its own goes once this many frames have been drawn without it: a closed popup's backdrop, say,
/// which would otherwise stay until the pages next empty.
constexpr int UndrawnFramesKept = 8;
/// What is on the pages counts as left behind sooner: emptying them costs only decoding again the small pictures
/// still drawn, whereas waiting draws a new screen's first frames beside the pages of the one it replaced.
constexpr int UndrawnFramesKeptOnPages = 2;
/// A picture that grows past the level it has, as a popup does when it overshoots while landing, is drawn from that
/// level for up to this many frames while it still has a texel for each pixel, rather than the next level being
/// decoded, sent and held beside it for a moment's use. A picture that stays that large has its own level by then.
constexpr int GrowingFramesMadeDo = 15;

bool IsSingle(const Bitmap& picture) {
    return std::max(picture.Width, picture.Height) > LargestPackedSide;
}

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
    if (!IsAskedAgain(art, pixelsPerUnit)) {
        const int level = LevelToDraw(art, pixelsPerUnit);
        const bool isWanted = level == art.LevelFor(pixelsPerUnit);
        _lastAsked = {art.Index, _trims, level, pixelsPerUnit, pixelsPerUnit, isWanted};
    }
    return _entries[art.Index].Levels[_lastAsked->Level];
}

// A board's heads, each turned its own way, ask at scales that differ in their last bits. The level wanted is held once
// it has been given out as wanted, and is marked drawn, until the next trim; whereas a smaller level making do for it
// depends on the scale itself. The level wanted falls as the scale grows, so every scale between two that want one
// level wants it too, and only a scale beyond those seen needs its level found.
bool SpriteAtlas::IsAskedAgain(const SpriteArt& art, float pixelsPerUnit) {
    if (!_lastAsked || _lastAsked->Entry != art.Index || _lastAsked->Trims != _trims) {
        return false;
    }
    Asked& last = *_lastAsked;
    if (last.LeastScale <= pixelsPerUnit && pixelsPerUnit <= last.GreatestScale) {
        return true;
    }
    if (!last.IsWanted || art.LevelFor(pixelsPerUnit) != last.Level) {
        return false;
    }
    last.LeastScale = std::min(last.LeastScale, pixelsPerUnit);
    last.GreatestScale = std::max(last.GreatestScale, pixelsPerUnit);
    return true;
}

int SpriteAtlas::LevelToDraw(const SpriteArt& art, float pixelsPerUnit) {
    const int level = art.LevelFor(pixelsPerUnit);
    Entry& entry = EntryOf(art);
    if (const int had = MakeDoWith(art, entry, level, pixelsPerUnit); had != level) {
        entry.DrawnAt[had] = _trims;
        return had;
    }
    SpriteRegion& region = entry.Levels[level];
    entry.DrawnAt[level] = _trims;
    if (!region.Page) {
        const Bitmap picture = art.ReadLevel(level);
        Placed& placed = _placed.emplace_back(Placed{art.Index, level, picture.Pixels.size(), IsSingle(picture)});
        region = Pack(picture, placed.Shelf);
    }
    return level;
}

Texture& SpriteAtlas::Repeating(const SpriteArt& art) {
    Texture*& texture = EntryOf(art).Repeating;
    if (!texture) {
        const int level = art.LevelFor(LargestRepeatingSide / std::max(art.Info.Width, art.Info.Height));
        texture = &AddTexture(art.ReadLevel(level), Texture::Sampling::RepeatedWithMipmaps);
    }
    return *texture;
}

int SpriteAtlas::MakeDoWith(const SpriteArt& art, Entry& entry, int level, float pixelsPerUnit) {
    if (entry.Levels[level].Page) {
        return level;
    }
    Entry::Wanting& wanted = entry.Wanted[level];
    if (wanted.Last + 1 < _trims) {
        wanted.Since = _trims;
    }
    wanted.Last = _trims;
    const int smaller = level + 1;
    if (smaller >= art.Info.LevelCount || !entry.Levels[smaller].Page || _trims - wanted.Since >= GrowingFramesMadeDo) {
        return level;
    }
    const bool wide = art.Info.Width >= art.Info.Height;
    const float shown = (wide ? art.Info.Width : art.Info.Height) * pixelsPerUnit;
    const artfile::Level& held = art.Info.Levels[smaller];
    return static_cast<float>(wide ? held.Width : held.Height) >= shown ? smaller : level;
}

bool SpriteAtlas::Trim() {
    ++_trims;
    const size_t undrawnBytes = LetGoOfUndrawnSingles();
    if (!_workingBytes && _bytes > 0) {
        _workingBytes = _bytes;
    }
    if (_bytes <= _workingBytes.value_or(0) + SpareBytes && undrawnBytes <= UndrawnBytesKept) {
        return false;
    }
    EmptyPages();
    return true;
}

void SpriteAtlas::EmptyPages() {
    std::erase_if(_placed, [this](const Placed& placed) {
        if (!placed.Single) {
            _entries[placed.Entry].Levels[placed.Level] = {};
        }
        return !placed.Single;
    });
    for (Entry& entry : _entries) {
        entry.Repeating = nullptr;
    }
    std::erase_if(_textures, [this](const std::shared_ptr<Texture>& texture) {
        return std::ranges::none_of(_placed, [this, &texture](const Placed& placed) {
            return _entries[placed.Entry].Levels[placed.Level].Page == texture.get();
        });
    });
    _shelves.clear();
    _bytes = 0;
    for (const Placed& placed : _placed) {
        _bytes += placed.Bytes;
    }
    _workingBytes.reset();
}

bool SpriteAtlas::IsUndrawn(const Placed& placed) const {
    const int kept = placed.Single ? UndrawnFramesKept : UndrawnFramesKeptOnPages;
    return _trims - _entries[placed.Entry].DrawnAt[placed.Level] > kept;
}

size_t SpriteAtlas::LetGoOfUndrawnSingles() {
    std::vector<size_t> undrawnOnShelf(_shelves.size());
    std::vector<bool> isShelfDrawn(_shelves.size());
    std::erase_if(_placed, [&](const Placed& placed) {
        const bool isUndrawn = IsUndrawn(placed);
        if (!placed.Single) {
            const auto shelf = static_cast<size_t>(placed.Shelf);
            undrawnOnShelf[shelf] += isUndrawn ? placed.Bytes : 0;
            isShelfDrawn[shelf] = isShelfDrawn[shelf] || !isUndrawn;
            return false;
        }
        if (!isUndrawn) {
            return false;
        }
        const Texture* texture = std::exchange(_entries[placed.Entry].Levels[placed.Level], {}).Page;
        _bytes -= placed.Bytes;
        std::erase_if(_textures, [texture](const std::shared_ptr<Texture>& kept) { return kept.get() == texture; });
        return true;
    });
    // The GPU holds a page's rows across its width: a shelf of nothing but what went undrawn costs all of them.
    size_t undrawnOnPages = 0;
    for (size_t shelf = 0; shelf < _shelves.size(); ++shelf) {
        undrawnOnPages +=
            isShelfDrawn[shelf] ? undrawnOnShelf[shelf] : static_cast<size_t>(_shelves[shelf].Height) * PageSide * 4;
    }
    return undrawnOnPages;
}

SpriteAtlas::Entry& SpriteAtlas::EntryOf(const SpriteArt& art) {
    if (art.Index >= _entries.size()) {
        _entries.resize(art.Index + 1);
    }
    return _entries[art.Index];
}

SpriteRegion SpriteAtlas::Pack(const Bitmap& picture, int& shelfIndex) {
    if (IsSingle(picture)) {
        return {&AddTexture(picture, Texture::Sampling::Clamped), {0, 1}, {1, 0}};
    }
    const int width = picture.Width + 2;
    const int height = picture.Height + 2;
    Shelf& shelf = ShelfFor(width, height);
    shelfIndex = static_cast<int>(&shelf - _shelves.data());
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
    // A new shelf goes under the lowest one of the first page with room left for it.
    const int rounded = (height + 7) / 8 * 8;
    for (auto shelf = _shelves.begin(); shelf != _shelves.end(); ++shelf) {
        const bool isLowest =
            std::none_of(shelf + 1, _shelves.end(), [&](const Shelf& other) { return other.Page == shelf->Page; });
        if (isLowest && shelf->Y + shelf->Height + rounded <= PageSide) {
            const Shelf below{shelf->Page, shelf->Y + shelf->Height, rounded, 0};
            return _shelves.emplace_back(below);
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
