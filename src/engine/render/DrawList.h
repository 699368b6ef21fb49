#pragma once

#include "engine/render/Frame.h"
#include "engine/render/Material.h"
#include "engine/render/Viewpoint.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace engine {

class SpriteAtlas;
class Stroke;
struct Gradient;
struct Mesh;

/// Records what one camera sees, back to front, joining neighbours into as few draw calls as it can.
/// Flat things lie on the x-y plane of the current transform. What is off screen is dropped.
class DrawList {
public:
    /// Puts the list's state back as it was when this goes out of scope.
    class Saved;

    DrawList(Frame& frame, SpriteAtlas& atlas, const Viewpoint& view);
    /// Closes the camera's pass.
    void Finish();

    const Viewpoint& View() const { return _view; }

    // State. `const auto saved = list.Save();` confines changes to a block.

    [[nodiscard]] Saved Save();
    void SetTransform(const Mat4& localToWorld);
    void MultiplyAlpha(float alpha) { _state.Alpha *= alpha; }
    void SetGreyscale(bool isGrey) { _state.Grey = isGrey; }
    void SetBlend(Blend blend) { _state.Blending = blend; }
    /// What follows is drawn above everything of a lower order under this camera, whenever that was recorded.
    void SetSortingOrder(int order) { _state.SortingOrder = order; }
    /// Narrows the clip to the upright screen rectangle around this one.
    void ClipTo(const Rect& bounds);
    /// Replaces any earlier mask.
    void MaskWith(const SoftMask& mask);
    /// Lifts both the clip and the mask.
    void ResetClip();

    float Alpha() const { return _state.Alpha; }
    /// Whether any of the rectangle is inside the clip.
    bool IsVisible(const Rect& bounds) const;
    /// Screen pixels to one unit of the current transform.
    float PixelsPerUnit() const { return _state.PixelsPerUnit; }

    // Flat things

    void FillRect(const Rect& bounds, const CornerColors& colors);
    /// `part` picks a piece of the sprite, (0, 0) being its bottom left; swap its ends to mirror.
    void DrawSprite(Sprite sprite, const Rect& bounds, const CornerColors& colors = {},
                    const Rect& part = {{0, 0}, {1, 1}});
    /// The whole sprite in one colour, as a board draws each arrow's head: the same as four corners of it, for less.
    void DrawSprite(Sprite sprite, const Rect& bounds, Color tint);
    /// Stretches the middle and keeps the border, which is scaled by `borderScale` and shrinks to fit.
    void DrawSliced(Sprite sprite, const Rect& bounds, const CornerColors& colors = {}, float borderScale = 1);
    /// `size` is how large the whole sprite would be, which decides how much detail is loaded.
    void DrawTriangles(Sprite sprite, Vec2 size, std::span<const SpriteVertex> vertices, std::span<const int> indices);
    void DrawRoundedRect(const RoundedRect& shape);
    void DrawGlyphs(Texture& field, std::span<const GlyphQuad> glyphs, const GlyphLayer& layer = {});

    // Things in space

    /// A stroke is in the world already, whatever the transform.
    void DrawStroke(const Stroke& stroke, const Material& material, Color tint, const Gradient& colors);
    void DrawMesh(const Mesh& mesh, const Material& material, Color tint);

private:
    struct State {
        Mat4 Transform{1};
        float PixelsPerUnit = 1;
        float Alpha = 1;
        bool Grey = false;
        Blend Blending = Blend::Normal;
        int SortingOrder = 0;
        PixelRect Clip;
        PixelMask Mask;
        /// Names this clip and mask: each change of them gets a new one, and a saved state brings its own back.
        uint64_t ClipName = 0;
    };
    struct RoundedMetrics;
    /// A colour last packed, what it was packed under, and what it gave.
    struct Packed {
        Color From;
        float Alpha;
        bool Grey;
        Blend Blending;
        PackedColor To;
    };

    /// Inline, as every corner of every flat thing comes through here.
    Vec3 ToWorld(Vec2 point) const {
        const Mat4& m = _state.Transform;
        return Vec3(m[0] * point.x + m[1] * point.y + m[3]);
    }
    Rect ScreenBounds(const Rect& bounds) const;
    /// A board packs the same tint for each of its lines and heads, so the last colour packed is kept to be given
    /// again.
    PackedColor Pack(Color color);
    PackedColor PackAfresh(Color color) const;
    bool IsOpaque(const CornerColors& colors) const;

    /// Makes the last batch one that takes this surface, and returns the index of the next vertex.
    uint32_t Begin(const Surface& surface);
    /// Whether the last batch, which takes this surface in this order, was begun under this clip and mask.
    bool ContinuesUnder(const Batch& last);
    void AddBatch(const Surface& surface);
    void RenameClip() { _state.ClipName = ++_clipsNamed; }
    /// Adds that many vertices, for the caller to write, and returns the first.
    Vertex* AddVertices(size_t count) { return _frame.Vertices.Grow(count); }
    /// Adds a quad's two triangles, and returns its four corners for the caller to write in place, anticlockwise from
    /// the first: every sprite and glyph comes through here, and a copy of its corners would cost more than the rest.
    Vertex* AddQuad(const Surface& surface);
    /// A sprite's quad, which `surface` says how to paint, with its corners anticlockwise from the bottom left.
    void AddSpriteQuad(const Surface& surface, const Rect& bounds, const Rect& uv,
                       const std::array<PackedColor, 4>& colors);
    template <class Index> void AddIndices(uint32_t firstVertex, std::span<const Index> indices);
    void AddRoundedCell(const RoundedMetrics& metrics, const Surface& surface, Vec2 side, float radius, Rect cell);
    void DrawHairlines(const Mesh& mesh, const Material& material, Color tint);

    Frame& _frame;
    SpriteAtlas& _atlas;
    Viewpoint _view;
    size_t _firstBatch;
    State _state;
    uint64_t _clipsNamed = 0;
    /// The batch last begun or continued, and the name of the clip and mask it was under then: a board draws thousands
    /// of things under one, and this spares comparing them for each.
    std::optional<std::pair<size_t, uint64_t>> _lastBatch;
    std::optional<Packed> _lastPacked;
};

class DrawList::Saved {
public:
    explicit Saved(DrawList& list) : _list(list), _state(list._state) {}
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;
    ~Saved() { Restore(); }

    /// Puts the state back already, as it will be again when this goes out of scope.
    void Restore() const { _list._state = _state; }

private:
    DrawList& _list;
    State _state;
};

inline DrawList::Saved DrawList::Save() {
    return Saved(*this);
}

template <class Index> void DrawList::AddIndices(uint32_t firstVertex, std::span<const Index> indices) {
    // Made room for first and then written once, each moved past the vertices before it.
    std::ranges::transform(indices, _frame.Indices.Grow(indices.size()),
                           [firstVertex](Index index) { return static_cast<uint32_t>(index) + firstVertex; });
    _frame.Batches.back().IndexCount += static_cast<uint32_t>(indices.size());
}

} // namespace engine
