/*
 * Turns rectangles, sprites, rounded rectangles and glyphs into vertices and indices in the frame.
 * A draw call leaves early when nothing would show, chooses a surface, opens or continues a batch
 * for it, and then writes vertices placed by the current transform. Colour, alpha and grey are
 * baked in at that moment, so later changes of state do not touch what is recorded. The last four
 * floats of a vertex depend on the surface: a grey flag for sprites, and pixel measurements of the
 * edge for rounded shapes and glyphs.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Errors.h"
#include "engine/render/SpriteAtlas.h"

#include <algorithm>

namespace engine {
namespace {

// Scales below this count as nothing. It is also the floor for divisors that could be zero.
constexpr float SmallestScale = 1e-6f;
// Takes the place of a ring's width, in pixels, when a shape is filled.
constexpr float NoStroke = 1e5f;
/// From this many pixels on, the middle of a rounded rectangle is worth a plainer draw call of its own.
constexpr float LargeInteriorPixels = 120 * 120;

bool IsClear(const CornerColors& colors) {
    return std::max({colors.BottomLeft.a, colors.TopLeft.a, colors.TopRight.a, colors.BottomRight.a}) <= 0;
}

/// Screen pixels to a canvas unit of the sprite, when all of it is drawn at `size`.
float DetailFor(Sprite sprite, Vec2 size, float pixelsPerUnit) {
    // The more stretched axis decides, so that it does not lose detail. A 64 by 64 sprite drawn at
    // 128 by 32 has zooms of 2 and 0.5, which at 2 pixels per unit asks for 4.
    const Vec2 zoom = glm::abs(size) / sprite.Size();
    return std::max(zoom.x, zoom.y) * pixelsPerUnit;
}

/// How a sprite's quad is painted: from the level of the sprite that suits its size on screen.
struct Face {
    Surface Paint;
    // Min lies beyond Max on an axis that is mirrored.
    Rect Uv;
};

const Rect WholeSprite{{0, 0}, {1, 1}};

Face FaceOf(SpriteAtlas& atlas, Sprite sprite, const Rect& bounds, const Rect& part, float pixelsPerUnit) {
    // Works back to the size of the whole sprite: half its width drawn 50 wide means 100. The
    // floor keeps an empty part from dividing by zero.
    const Vec2 wholeSize = bounds.Size() / glm::max(glm::abs(part.Size()), SmallestScale);
    const SpriteRegion& region = atlas.Region(*sprite.Art(), DetailFor(sprite, wholeSize, pixelsPerUnit));
    return {{.Kind = Shading::Textured, .Picture = region.Page}, {region.At(part.Min), region.At(part.Max)}};
}

} // namespace

void DrawList::FillRect(const Rect& bounds, const CornerColors& colors) {
    // With no sprite the quad is painted plain, and may then be marked opaque.
    DrawSprite({}, bounds, colors);
}

void DrawList::DrawSprite(Sprite sprite, const Rect& bounds, const CornerColors& colors, const Rect& part) {
    // The visibility test comes last, as it has to project the bounds.
    if (_state.Alpha <= 0 || _state.PixelsPerUnit < SmallestScale || IsClear(colors) || !IsVisible(bounds)) {
        return;
    }
    // A sprite is not marked opaque even under a solid tint, because the tint's alpha says nothing
    // about the picture's.
    const Face face = sprite ? FaceOf(_atlas, sprite, bounds, part, _state.PixelsPerUnit)
                             : Face{.Paint = {.Opaque = IsOpaque(colors)}};
    const PackedColor first = Pack(colors.BottomLeft);
    // Pack remembers just one colour, so corners that match the first are answered here, even
    // after a different one has come between.
    const auto pack = [&](const Color& color) { return color == colors.BottomLeft ? first : Pack(color); };
    AddSpriteQuad(face.Paint, bounds, face.Uv,
                  {first, pack(colors.TopLeft), pack(colors.TopRight), pack(colors.BottomRight)});
}

void DrawList::DrawSprite(Sprite sprite, const Rect& bounds, Color tint) {
    if (_state.Alpha <= 0 || _state.PixelsPerUnit < SmallestScale || tint.a <= 0 || !IsVisible(bounds)) {
        return;
    }
    const Face face = sprite ? FaceOf(_atlas, sprite, bounds, WholeSprite, _state.PixelsPerUnit)
                             : Face{.Paint = {.Opaque = IsOpaque(tint)}};
    const PackedColor packed = Pack(tint);
    AddSpriteQuad(face.Paint, bounds, face.Uv, {packed, packed, packed, packed});
}

void DrawList::AddSpriteQuad(const Surface& surface, const Rect& bounds, const Rect& uv,
                             const std::array<PackedColor, 4>& colors) {
    // The corners are placed before any is written, so that they share the products of the transform's columns
    // rather than read the transform again after each write, which might have changed it as far as the compiler knows.
    const std::array positions{ToWorld(bounds.Min), ToWorld({bounds.Min.x, bounds.Max.y}), ToWorld(bounds.Max),
                               ToWorld({bounds.Max.x, bounds.Min.y})};
    // Packing turns only the tint grey. The flag takes the setting along for the picture itself.
    const Vec4 grey(_state.Grey ? 1 : 0, 0, 0, 0);
    Vertex* corners = AddQuad(surface);
    corners[0] = {positions[0], uv.Min, colors[0], grey};
    corners[1] = {positions[1], {uv.Min.x, uv.Max.y}, colors[1], grey};
    corners[2] = {positions[2], uv.Max, colors[2], grey};
    corners[3] = {positions[3], {uv.Max.x, uv.Min.y}, colors[3], grey};
}

void DrawList::DrawSliced(Sprite sprite, const Rect& bounds, const CornerColors& colors, float borderScale) {
    const Vec2 size = bounds.Size();
    // Mirrored or empty bounds go this way too, which keeps the divisions by size below valid.
    // Zero alpha is left to the functions called from here.
    if (!sprite.HasBorder() || size.x <= 0 || size.y <= 0) {
        DrawSprite(sprite, bounds, colors);
        return;
    }
    if (IsClear(colors) || !IsVisible(bounds)) {
        return;
    }

    // Both axes shrink together, so that round corners stay round.
    const SpriteBorder border = sprite.Border();
    const Vec2 low(border.Left, border.Bottom);
    const Vec2 high(border.Right, border.Top);
    // How many times the two borders fit on each axis. Borders of 10 and 10 in a width of 10 give
    // 0.5, and both axes then use at most that.
    const Vec2 room = size / glm::max(low + high, SmallestScale);
    const float scale = std::min({borderScale, room.x, room.y});
    const Vec2 cuts[] = {bounds.Min, bounds.Min + low * scale, bounds.Max - high * scale, bounds.Max};
    // These are shares of the sprite and ignore the scale: a border of 10 on a sprite of 40 cuts
    // at 0.25, however small it is drawn.
    const Vec2 uvCuts[] = {{0, 0}, low / sprite.Size(), 1.0f - high / sprite.Size(), {1, 1}};

    SpriteVertex vertices[16];
    // A grid of four by four points, row by row from the bottom. Each takes its tint from where it
    // lies in the bounds, so a gradient runs across all nine cells.
    for (int i = 0; i < 16; ++i) {
        const Vec2 position(cuts[i % 4].x, cuts[i / 4].y);
        vertices[i] = {position, {uvCuts[i % 4].x, uvCuts[i / 4].y}, colors.At((position - bounds.Min) / size)};
    }
    static constexpr auto Indices = [] {
        std::array<int, 54> indices{};
        auto next = indices.begin();
        // A cell is named by its lowest numbered vertex. 3, 7 and 11 are left out because they end
        // a row. Cell 5 gives 5, 9, 10 and 5, 10, 6.
        for (const int cell : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
            for (const int corner : {0, 4, 5, 0, 5, 1}) {
                *next++ = cell + corner;
            }
        }
        return indices;
    }();
    // Detail follows the scale of the border, so a widely stretched middle does not ask for a
    // larger picture.
    DrawTriangles(sprite, sprite.Size() * scale, vertices, Indices);
}

void DrawList::DrawTriangles(Sprite sprite, Vec2 size, std::span<const SpriteVertex> vertices,
                             std::span<const int> indices) {
    // The check for no indices must stay ahead of the next one, as the least of an empty range is
    // undefined.
    if (_state.Alpha <= 0 || indices.empty()) {
        return;
    }
    // This throws before anything is added, so a bad call leaves the frame as it was.
    if (std::ranges::min(indices) < 0 || std::ranges::max(indices) >= std::ssize(vertices) || indices.size() % 3 != 0) {
        throw ArgumentError("the triangles do not match their vertices");
    }
    const SpriteRegion region =
        sprite ? _atlas.Region(*sprite.Art(), DetailFor(sprite, size, _state.PixelsPerUnit)) : SpriteRegion{};
    // Must run before the vertices are pushed, since it returns the index that the first of them
    // will have.
    const uint32_t first = Begin({.Kind = sprite ? Shading::Textured : Shading::Solid, .Picture = region.Page});
    const Vec4 grey(_state.Grey ? 1 : 0, 0, 0, 0);
    for (const SpriteVertex& vertex : vertices) {
        // Packing afresh leaves the colour remembered by Pack in place.
        _frame.Vertices.push_back({ToWorld(vertex.Position), region.At(vertex.Uv), PackAfresh(vertex.Tint), grey});
    }
    AddIndices(first, indices);
}

/// What every cell of one rounded rectangle needs to know.
struct DrawList::RoundedMetrics {
    // Held by reference, so the metrics must not outlive the shape. The half size is in units of
    // the transform, the two widths in screen pixels.
    const RoundedRect& Shape;
    Vec2 HalfSize;
    float EdgeWidth;
    float StrokeWidth;
};

void DrawList::DrawRoundedRect(const RoundedRect& shape) {
    const float scale = _state.PixelsPerUnit;
    const Vec2 half = shape.Bounds.Size() / 2.0f;
    if (_state.Alpha <= 0 || scale < SmallestScale || half.x <= 0 || half.y <= 0 || IsClear(shape.Fill)) {
        return;
    }
    // The soft edge straddles the outline, so half of it lies outside. A blur of 3 at 2 pixels per
    // unit gives 12 pixels, and a fringe of 6 pixels or 3 units.
    const float edgeWidth = std::max(2 * shape.Blur * scale, SharpEdgeWidth);
    const float fringe = edgeWidth / 2 / scale;
    // Without the fringe the quads would cut the soft edge off at the outline.
    const Vec2 outer = half + fringe;
    if (!IsVisible(Rect::FromCenter(shape.Bounds.Center(), outer * 2.0f))) {
        return;
    }

    const bool isRing = shape.Stroke > 0;
    const RoundedMetrics metrics{shape, half, edgeWidth, isRing ? shape.Stroke * scale : NoStroke};
    // A corner can take up at most the shorter half side: a radius of 15 on a 40 by 20 shape
    // becomes 10.
    const auto limit = [&](float radius) { return Clamp(radius, 0.0f, std::min(half.x, half.y)); };
    const std::pair<Vec2, float> quarters[] = {{{-1, -1}, limit(shape.Radius.BottomLeft)},
                                               {{-1, 1}, limit(shape.Radius.TopLeft)},
                                               {{1, 1}, limit(shape.Radius.TopRight)},
                                               {{1, -1}, limit(shape.Radius.BottomRight)}};

    // Inside this, every pixel is wholly covered, or wholly clear for a ring.
    const float largestRadius = std::ranges::max(quarters, {}, &std::pair<Vec2, float>::second).second;
    // On its diagonal a round corner of radius r cuts in by r * (1 - 1 / sqrt(2)), about 0.293 r
    // on each axis, so 0.3 r stays clear of the arc. The fringe and the stroke come on top.
    const Vec2 inner = half - (largestRadius * 0.3f + fringe + std::max(shape.Stroke, 0.0f));
    const bool hasInterior = inner.x > 0 && inner.y > 0;
    const Surface edge{.Kind = Shading::Rounded};

    // A ring is split whenever it has an interior, as that part need not be drawn at all. A filled
    // shape must earn the extra draw call: an interior of 100 by 100 pixels is 10000, below the
    // 14400 required.
    if (!hasInterior || (!isRing && 4 * inner.x * inner.y * scale * scale < LargeInteriorPixels)) {
        for (const auto& [side, radius] : quarters) {
            AddRoundedCell(metrics, edge, side, radius, {{0, 0}, outer});
        }
        return;
    }
    for (const auto& [side, radius] : quarters) {
        // Three cells surround the inner rectangle in each quarter: one beside it, one above or
        // below, and one at the corner.
        AddRoundedCell(metrics, edge, side, radius, {{inner.x, 0}, {outer.x, inner.y}});
        AddRoundedCell(metrics, edge, side, radius, {{0, inner.y}, {inner.x, outer.y}});
        AddRoundedCell(metrics, edge, side, radius, {inner, outer});
    }
    // The middles have a loop of their own so that the surface changes once. Mixed in with the
    // edges, it would change for every quarter and break the batches.
    if (!isRing) {
        for (const auto& [side, radius] : quarters) {
            AddRoundedCell(metrics, {.Opaque = IsOpaque(shape.Fill)}, side, radius, {{0, 0}, inner});
        }
    }
}

/// The cell is measured outward from the centre, into the quarter that `side` points to.
void DrawList::AddRoundedCell(const RoundedMetrics& metrics, const Surface& surface, Vec2 side, float radius,
                              Rect cell) {
    const float scale = _state.PixelsPerUnit;
    const auto corner = [&](Vec2 outward) -> Vertex {
        const Vec2 offset = outward * side;
        // Maps the offset to a share of the shape: half the width to the right gives 0.5 + 0.5 =
        // 1, and the centre 0.5.
        const Color color = metrics.Shape.Fill.At(offset / metrics.HalfSize / 2.0f + 0.5f);
        // The position relative to the centre of the corner's circle, in pixels. It is linear in
        // the position, so blending it between vertices stays exact. With a half size of 10 and a
        // radius of 4, the outline at 10 gives 4 times the scale, which is the radius again.
        const Vec2 fromCircle = (outward - metrics.HalfSize + radius) * scale;
        return {ToWorld(metrics.Shape.Bounds.Center() + offset),
                {metrics.StrokeWidth, 0},
                Pack(color),
                {fromCircle, radius * scale, metrics.EdgeWidth}};
    };
    Vertex* corners = AddQuad(surface);
    corners[0] = corner(cell.Min);
    corners[1] = corner({cell.Min.x, cell.Max.y});
    corners[2] = corner(cell.Max);
    corners[3] = corner({cell.Max.x, cell.Min.y});
}

void DrawList::DrawGlyphs(Texture& field, std::span<const GlyphQuad> glyphs, const GlyphLayer& layer) {
    const float scale = _state.PixelsPerUnit;
    if (_state.Alpha <= 0 || scale < SmallestScale) {
        return;
    }
    const Surface surface{.Kind = Shading::Glyph, .Picture = &field};
    for (const GlyphQuad& glyph : glyphs) {
        // The edge must fade out before the field does, or the quad itself would show.
        const float range = glyph.DistanceRange * scale;
        const float edgeWidth = std::min(std::max(2 * layer.Blur * scale, SharpEdgeWidth), range);
        // Growth may use half of what the edge leaves of the range. With a range of 8 and an edge
        // of 2 that is 3 pixels, and half the edge on top just reaches 4, half the range.
        const Vec4 extra(range, std::min(layer.Grow * scale, (range - edgeWidth) / 2), 0, edgeWidth);
        // A recoloured layer still fades with its glyph: a tint at 0.5 over a glyph at 0.5 gives
        // 0.25.
        const PackedColor color = Pack(layer.Recolor ? layer.Tint.WithAlpha(layer.Tint.a * glyph.Tint.a) : glyph.Tint);
        const Vec2 topLeft = glyph.UvTopLeft;
        const Vec2 bottomRight = glyph.UvBottomRight;
        Vertex* corners = AddQuad(surface);
        // Texture coordinates come as top left and bottom right, so the other two corners are put
        // together from one of each.
        corners[0] = {ToWorld(glyph.Corners[0] + layer.Offset), {topLeft.x, bottomRight.y}, color, extra};
        corners[1] = {ToWorld(glyph.Corners[1] + layer.Offset), topLeft, color, extra};
        corners[2] = {ToWorld(glyph.Corners[2] + layer.Offset), {bottomRight.x, topLeft.y}, color, extra};
        corners[3] = {ToWorld(glyph.Corners[3] + layer.Offset), bottomRight, color, extra};
    }
}

} // namespace engine
