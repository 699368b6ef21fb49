#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/FilledGraphic.h"

namespace engine::ui {

struct ImageOptions {
    Color Tint{1, 1, 1, 1};
    ui::Gradient Gradient;
    /// Fits the sprite inside the rectangle instead of distorting it. A sprite with a slice border
    /// always fills the rectangle.
    bool KeepAspect = true;
    /// Scales a sliced sprite's border.
    float BorderScale = 1;
    FillFrom Fill = FillFrom::Left;
    float FillAmount = 1;
    /// Repeats the sprite at its own size.
    bool Tiled = false;
    bool Greyscale = false;
    Blend Blending = Blend::Normal;
};

/// Shows a sprite; with none, a plain rectangle. Without a size it takes the sprite's, and given
/// only a width or a height it finds the other.
class Image : public Placeable<Image, FilledGraphic> {
public:
    void Configure(const ImageOptions& options);

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);
    void SetNativeSize();

    bool IsGreyscale() const { return _greyscale; }
    void SetGreyscale(bool greyscale);
    void SetBorderScale(float scale);
    /// Slides a tiled sprite, in tiles.
    Vec2 TileOffset() const { return _tileOffset; }
    void SetTileOffset(Vec2 offset);

    float PreferredWidth() override;
    float PreferredHeight() override;
    bool CanShrink() const override { return !HasFixedAspect(); }
    void Draw(DrawList& list) override;

private:
    Vec2 NativeSize() const;
    bool HasFixedAspect() const;
    Rect DrawnRect() const;
    void DrawWhole(DrawList& list, const Rect& rect) const;
    /// Draws what falls inside `piece` of the sprite laid over `whole`.
    void DrawPiece(DrawList& list, const Rect& whole, const Rect& piece) const;
    void DrawTiles(DrawList& list, const Rect& rect) const;
    void DrawSweep(DrawList& list, const Rect& rect) const;

    Sprite _sprite;
    Vec2 _tileOffset{0, 0};
    float _borderScale = 1;
    Blend _blending = Blend::Normal;
    bool _keepAspect = true;
    bool _tiled = false;
    bool _greyscale = false;
};

/// The node is named after the sprite.
Image& AddImage(engine::Node& parent, Sprite sprite, const ImageOptions& options = {});

} // namespace engine::ui
