/*
 * Measures and draws a sprite, or a plain rectangle when there is none. The layout asks for the
 * preferred width before the preferred height, and with a fixed aspect each can be derived from
 * the other side. Draw picks one of four ways by fill and kind of sprite: whole, as a sweep, whole
 * behind a clip, or as a cut piece.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"

#include <cmath>

namespace engine::ui {

void Image::Configure(const ImageOptions& options) {
    ConfigurePaint(options);
    _keepAspect = options.KeepAspect;
    _borderScale = options.BorderScale;
    _tiled = options.Tiled;
    _greyscale = options.Greyscale;
    _blending = options.Blending;
    // KeepAspect and Tiled affect the preferred size, and this also requests the redraw that the
    // plain assignments above do not.
    InvalidateLayout();
}

void Image::SetSprite(Sprite sprite) {
    if (std::exchange(_sprite, sprite) != sprite) {
        InvalidateLayout();
    }
}

void Image::SetNativeSize() {
    SetRectSize(NativeSize());
}

void Image::SetGreyscale(bool greyscale) {
    Change(_greyscale, greyscale);
}

void Image::SetBorderScale(float scale) {
    Change(_borderScale, scale);
}

void Image::SetTileOffset(Vec2 offset) {
    Change(_tileOffset, offset);
}

float Image::PreferredWidth() {
    const Vec2 native = NativeSize();
    // The height is not laid out yet when the width is measured, so only a given height can be
    // used: 50 for a 200 by 100 sprite gives 100.
    const auto height = GivenExtent(Vertical);
    return height && HasFixedAspect() ? *height * native.x / native.y : native.x;
}

float Image::PreferredHeight() {
    const Vec2 native = NativeSize();
    // The width is settled by now, since the horizontal pass comes first.
    return HasFixedAspect() ? Width() * native.y / native.x : native.y;
}

Vec2 Image::NativeSize() const {
    return _sprite ? _sprite.Size() : Vec2(0);
}

bool Image::HasFixedAspect() const {
    return _keepAspect && _sprite && !_tiled && !_sprite.HasBorder();
}

Rect Image::DrawnRect() const {
    if (!HasFixedAspect()) {
        return LocalRect();
    }
    // The tighter side decides: a 200 by 100 sprite in a square of 100 is drawn 100 by 50.
    const Vec2 fit = RectSize() / NativeSize();
    return Rect::FromCenter(LocalRect().Center(), NativeSize() * std::min(fit.x, fit.y));
}

void Image::Draw(DrawList& list) {
    if (IsInvisible() || FillAmount() <= 0 || Width() <= 0 || Height() <= 0) {
        return;
    }
    list.SetGreyscale(_greyscale);
    list.SetBlend(_blending);
    const Rect rect = DrawnRect();
    if (FillAmount() == 1) {
        DrawWhole(list, rect);
    } else if (FillOrigin() == FillFrom::Clockwise || FillOrigin() == FillFrom::Anticlockwise) {
        DrawSweep(list, rect);
    } else if (_sprite && (_tiled || _sprite.HasBorder())) {
        // Cropping by a clip leaves borders and tiles where they are at full fill.
        list.ClipTo(FilledPart(rect));
        DrawWhole(list, rect);
    } else {
        DrawPiece(list, rect, FilledPart(rect));
    }
}

void Image::DrawWhole(DrawList& list, const Rect& rect) const {
    if (!_sprite) {
        list.FillRect(rect, Colors());
    } else if (_tiled) {
        DrawTiles(list, rect);
    } else if (_sprite.HasBorder()) {
        list.DrawSliced(_sprite, rect, Colors(), _borderScale);
    } else {
        list.DrawSprite(_sprite, rect, Colors());
    }
}

void Image::DrawPiece(DrawList& list, const Rect& whole, const Rect& piece) const {
    // Colours are taken from the whole drawn rectangle, so that a gradient does not start afresh
    // in each tile.
    const Rect drawn = DrawnRect();
    const CornerColors colors = Colors();
    const auto colorAt = [&](float x, float y) { return colors.At((Vec2(x, y) - drawn.Min) / drawn.Size()); };
    const CornerColors corners(colorAt(piece.Min.x, piece.Min.y), colorAt(piece.Min.x, piece.Max.y),
                               colorAt(piece.Max.x, piece.Max.y), colorAt(piece.Max.x, piece.Min.y));
    const Rect part{(piece.Min - whole.Min) / whole.Size(), (piece.Max - whole.Min) / whole.Size()};
    list.DrawSprite(_sprite, piece, corners, part);
}

void Image::DrawTiles(DrawList& list, const Rect& rect) const {
    const Vec2 tile = NativeSize();
    // An offset of 0.25 with tiles of 100 starts 25 before the edge, so a width of 200 needs three
    // columns, showing 75, 100 and 25.
    const Vec2 first = rect.Min - glm::fract(_tileOffset) * tile;
    const Vec2 counts = glm::ceil((rect.Max - first) / tile);
    for (int row = 0; row < TruncateToInt(counts.y); ++row) {
        for (int column = 0; column < TruncateToInt(counts.x); ++column) {
            const Rect whole{first + Vec2(column, row) * tile, first + Vec2(column + 1, row + 1) * tile};
            DrawPiece(list, whole, {glm::max(whole.Min, rect.Min), glm::min(whole.Max, rect.Max)});
        }
    }
}

void Image::DrawSweep(DrawList& list, const Rect& rect) const {
    // A fan from the middle to the rectangle's edge, with a spoke every eighth of a turn.
    constexpr int MostSlices = 8;
    // A fill of 0.3 takes three slices, with spokes at 0, 0.125, 0.25 and 0.3 of a turn.
    const int slices = CeilToInt(FillAmount() * MostSlices);
    const float side = FillOrigin() == FillFrom::Clockwise ? 1 : -1;
    const CornerColors colors = Colors();
    const auto vertexAt = [&](Vec2 uv) { return SpriteVertex{rect.Min + uv * rect.Size(), uv, colors.At(uv)}; };

    std::array<SpriteVertex, MostSlices + 2> vertices{vertexAt({0.5f, 0.5f})};
    for (int spoke = 0; spoke <= slices; ++spoke) {
        const float angle = 2 * Pi * std::min(static_cast<float>(spoke) / MostSlices, FillAmount());
        const Vec2 way(side * std::sin(angle), std::cos(angle));
        // Dividing by the larger component carries the spoke out to the edge; at an eighth of a
        // turn it meets the corner.
        vertices[spoke + 1] = vertexAt(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
    }
    static constexpr int Fan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7, 0, 7, 8, 0, 8, 9};
    list.DrawTriangles(_sprite, rect.Size(), std::span(vertices).first(slices + 2), std::span(Fan).first(slices * 3));
}

Image& AddImage(engine::Node& parent, Sprite sprite, const ImageOptions& options) {
    // Takes the part after the last slash; without a slash, rfind gives npos and adding 1 wraps to
    // 0, which keeps the full name.
    const std::string name = sprite ? sprite.Name().substr(sprite.Name().rfind('/') + 1) : "Image";
    auto& image = parent.AddChild<Image>(name);
    image.SetSprite(sprite);
    image.Configure(options);
    return image;
}

} // namespace engine::ui
