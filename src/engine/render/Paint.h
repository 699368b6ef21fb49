#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

/// How a colour meets what is already on screen.
NAMED_ENUM(Blend, Normal, Additive);

/// One colour, or a colour for each corner of a rectangle.
struct CornerColors {
    Color BottomLeft, TopLeft, TopRight, BottomRight;

    CornerColors(Color all = {1, 1, 1, 1}) : CornerColors(all, all, all, all) {}
    CornerColors(Color bottomLeft, Color topLeft, Color topRight, Color bottomRight)
        : BottomLeft(bottomLeft), TopLeft(topLeft), TopRight(topRight), BottomRight(bottomRight) {}

    static CornerColors Vertical(Color top, Color bottom) { return {bottom, top, top, bottom}; }
    static CornerColors Horizontal(Color left, Color right) { return {left, left, right, right}; }

    /// The colour at a fraction of the rectangle, (0, 0) being its bottom left.
    Color At(Vec2 fraction) const;
};

/// One radius, or a radius for each corner. Each is limited to half the shorter side.
struct CornerRadii {
    float BottomLeft, TopLeft, TopRight, BottomRight;

    CornerRadii(float all = 0) : CornerRadii(all, all, all, all) {}
    CornerRadii(float bottomLeft, float topLeft, float topRight, float bottomRight)
        : BottomLeft(bottomLeft), TopLeft(topLeft), TopRight(topRight), BottomRight(bottomRight) {}
};

/// A rectangle with round corners, smooth at any size. A slab is a few of these, one over another:
/// a blurred one for the shadow, one for the lip, one for the face and a stroked one for a border.
struct RoundedRect {
    Rect Bounds;
    CornerRadii Radius;
    CornerColors Fill;
    /// Above 0, only a band this wide inside the edge is drawn.
    float Stroke = 0;
    /// The edge fades over this distance to either side.
    float Blur = 0;
};

/// A rounded window with a soft edge. It follows its transform's position and scale, not its turn.
struct SoftMask {
    Rect Bounds;
    float Radius = 0;
    /// The edge fades over this distance to either side.
    float Softness = 0;
    /// True cuts a hole; false keeps only the inside.
    bool Inverse = true;
};

/// A corner of a hand-made triangle. Uv (0, 0) is the sprite's bottom left, (1, 1) its top right.
struct SpriteVertex {
    Vec2 Position;
    Vec2 Uv;
    Color Tint;
};

/// One glyph of a distance-field texture.
struct GlyphQuad {
    /// Bottom left, top left, top right, bottom right.
    Vec2 Corners[4];
    /// Texture coordinates of the top left and bottom right corners.
    Vec2 UvTopLeft;
    Vec2 UvBottomRight;
    Color Tint;
    /// The distance, in the units of Corners, over which the field runs from 0 to 255.
    float DistanceRange = 1;
};

/// One coat of paint over some glyphs. Draw the shadow's, then the outline's, then the face's.
struct GlyphLayer {
    /// When set, replaces each glyph's colour; the glyph's alpha still applies.
    bool Recolor = false;
    Color Tint;
    /// How far the shape grows outward. With Blur, keep it under half the DistanceRange.
    float Grow = 0;
    /// The edge fades over this distance to either side.
    float Blur = 0;
    Vec2 Offset{0, 0};
};

} // namespace engine
