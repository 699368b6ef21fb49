// The list's state and its batching. What it can draw is in DrawListFlat.cpp and DrawListSpace.cpp.
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

/// NaN gives 0.
uint8_t ToByte(float value) {
    // Rounds to the nearest step: 0.5 gives 127.5 + 0.5, so 128.
    return value > 0 ? static_cast<uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0;
}

} // namespace

// Batches already in the frame belong to earlier passes. Those from _firstBatch on are this list's
// own, so joining and sorting stay within one camera.
DrawList::DrawList(Frame& frame, SpriteAtlas& atlas, const Viewpoint& view)
    : _frame(frame), _atlas(atlas), _view(view), _firstBatch(frame.Batches.size()) {
    SetTransform(Mat4(1));
    ResetClip();
}

void DrawList::Finish() {
    // Sorting moves batches about, so a remembered index could name another one.
    _lastBatch.reset();
    const auto batches = std::span(_frame.Batches).subspan(_firstBatch);
    // The first index breaks ties, which keeps things of one order as they were recorded: orders
    // 0, 5, 0 end up as first, third, second.
    std::ranges::sort(batches, {}, [](const Batch& batch) { return std::pair(batch.SortingOrder, batch.FirstIndex); });
    _frame.Passes.push_back({_view.ViewProjection, _view.PixelsPerUnit, _firstBatch, batches.size()});
}

void DrawList::SetTransform(const Mat4& localToWorld) {
    // The columns are all read before any is written, which takes a few moves: assigning the matrix took one for each
    // float, as it might overlap the state as far as the compiler knows. Every sprite and line of a board comes here.
    const std::array columns{localToWorld[0], localToWorld[1], localToWorld[2], localToWorld[3]};
    for (size_t i = 0; i < columns.size(); ++i) {
        _state.Transform[static_cast<int>(i)] = columns[i];
    }
    const Mat4& transform = _state.Transform;
    const Vec3 x(transform[0]);
    const Vec3 y(transform[1]);
    // The longer of the two flat axes decides, measured at the transform's origin. Scaled by 2 and
    // 3 where a unit takes 100 pixels, this gives 300.
    _state.PixelsPerUnit = std::sqrt(std::max(glm::dot(x, x), glm::dot(y, y))) * _view.PixelsPerUnitAt(transform[3]);
}

void DrawList::ClipTo(const Rect& bounds) {
    const Rect screen = ScreenBounds(bounds);
    PixelRect& clip = _state.Clip;
    // Left and bottom are settled first, and the far sides are then held at or beyond them, so the
    // clip can become empty but never inside out. With a clip from 0 to 100, bounds from 120 to
    // 150 give 100 to 100.
    clip.Left = Clamp(RoundToInt(screen.Min.x), clip.Left, clip.Right);
    clip.Bottom = Clamp(RoundToInt(screen.Min.y), clip.Bottom, clip.Top);
    clip.Right = Clamp(RoundToInt(screen.Max.x), clip.Left, clip.Right);
    clip.Top = Clamp(RoundToInt(screen.Max.y), clip.Bottom, clip.Top);
    RenameClip();
}

void DrawList::MaskWith(const SoftMask& mask) {
    const Rect screen = ScreenBounds(mask.Bounds);
    const Vec2 halfSize = screen.Size() / 2.0f;
    // Everything here is in screen pixels, fixed under the transform of this moment. The radius
    // stops at the shorter half side: 30 on a mask of 100 by 40 becomes 20.
    _state.Mask = {
        .Enabled = true,
        .Inverse = mask.Inverse,
        .Center = screen.Center(),
        .HalfSize = halfSize,
        .Radius = std::min({mask.Radius * _state.PixelsPerUnit, halfSize.x, halfSize.y}),
        .EdgeWidth = std::max(2 * mask.Softness * _state.PixelsPerUnit, SharpEdgeWidth),
    };
    RenameClip();
}

void DrawList::ResetClip() {
    _state.Clip = {0, 0, _frame.Width, _frame.Height};
    _state.Mask = {};
    RenameClip();
}

bool DrawList::IsVisible(const Rect& bounds) const {
    const PixelRect& clip = _state.Clip;
    // An empty clip is ruled out first, whatever the overlap test makes of a rectangle without
    // area.
    return clip.Left < clip.Right && clip.Bottom < clip.Top &&
           ScreenBounds(bounds).Overlaps({Vec2(clip.Left, clip.Bottom), Vec2(clip.Right, clip.Top)});
}

Rect DrawList::ScreenBounds(const Rect& bounds) const {
    if (!_view.Perspective) {
        // Every sprite of a large board comes through here, so only the centre is projected.
        const Vec2 size = bounds.Size();
        // The full extent of the transformed rectangle along one screen direction. Turned by 90
        // degrees, a 2 by 1 rectangle reaches 1 to the right and 2 up.
        const auto reachAlong = [&](Vec3 direction) {
            return std::abs(glm::dot(Vec3(_state.Transform[0]), direction) * size.x) +
                   std::abs(glm::dot(Vec3(_state.Transform[1]), direction) * size.y);
        };
        const Vec2 onScreen = Vec2(reachAlong(_view.Right), reachAlong(_view.Up)) * _view.PixelsPerUnit;
        return Rect::FromCenter(_view.ToScreen(ToWorld(bounds.Center())), onScreen);
    }
    // Under perspective the scale differs from corner to corner, so each is projected and the
    // result encloses all four.
    const Vec2 a = _view.ToScreen(ToWorld(bounds.Min));
    const Vec2 b = _view.ToScreen(ToWorld({bounds.Min.x, bounds.Max.y}));
    const Vec2 c = _view.ToScreen(ToWorld(bounds.Max));
    const Vec2 d = _view.ToScreen(ToWorld({bounds.Max.x, bounds.Min.y}));
    return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

PackedColor DrawList::Pack(Color color) {
    // Comparing floats lets a zero of either sign stand for the other, which packs alike, as a share of zero is none.
    const std::optional<Packed>& last = _lastPacked;
    // Alpha, grey and blend all change what a colour packs to, so a match on the colour alone
    // would return a stale result.
    if (last && last->From == color && last->Alpha == _state.Alpha && last->Grey == _state.Grey &&
        last->Blending == _state.Blending) {
        return last->To;
    }
    const PackedColor packed = PackAfresh(color);
    _lastPacked = {color, _state.Alpha, _state.Grey, _state.Blending, packed};
    return packed;
}

PackedColor DrawList::PackAfresh(Color color) const {
    if (_state.Grey) {
        const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
        color = {luma, luma, luma, color.a};
    }
    const float alpha = Clamp01(color.a * _state.Alpha);
    // The colour is multiplied by its alpha. An additive one keeps an alpha of 0, which in
    // premultiplied blending hides nothing behind it: red at half alpha packs to 128, 0, 0 with
    // 128 normally and with 0 when additive.
    const float covers = _state.Blending == Blend::Additive ? 0 : alpha;
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(covers)};
}

bool DrawList::IsOpaque(const CornerColors& colors) const {
    // One see-through corner is enough to make the whole quad not opaque.
    const float least = std::min({colors.BottomLeft.a, colors.TopLeft.a, colors.TopRight.a, colors.BottomRight.a});
    return _state.Blending == Blend::Normal && least * _state.Alpha >= 1;
}

Vertex* DrawList::AddQuad(const Surface& surface) {
    // This comes first, as it reads the vertex count before the four corners are added and makes
    // sure there is a batch to count the indices. A quad starting at vertex 8 gets 8, 9, 10 and 8,
    // 10, 11.
    const uint32_t first = Begin(surface);
    uint32_t* index = _frame.Indices.Grow(6);
    for (const uint32_t corner : {first, first + 1, first + 2, first, first + 2, first + 3}) {
        *index++ = corner;
    }
    _frame.Batches.back().IndexCount += 6;
    return AddVertices(4);
}

uint32_t DrawList::Begin(const Surface& surface) {
    const size_t count = _frame.Batches.size();
    const Batch* last = count > _firstBatch ? &_frame.Batches.back() : nullptr;
    // Only the last batch can be continued, since joining an older one would change what covers
    // what. The names are compared first, and the full clip and mask only when those differ.
    const bool continues = last && last->Paint == surface && last->SortingOrder == _state.SortingOrder &&
                           (_lastBatch == std::pair(count - 1, _state.ClipName) || ContinuesUnder(*last));
    if (!continues) {
        AddBatch(surface);
    }
    return static_cast<uint32_t>(_frame.Vertices.size());
}

bool DrawList::ContinuesUnder(const Batch& last) {
    if (last.Clip != _state.Clip || last.Mask != _state.Mask) {
        return false;
    }
    // The names differed but the contents agree, as when a clip is narrowed and lifted again with
    // nothing drawn between. Storing the new name lets the next call take the short way.
    _lastBatch = {_frame.Batches.size() - 1, _state.ClipName};
    return true;
}

void DrawList::AddBatch(const Surface& surface) {
    const auto firstIndex = static_cast<uint32_t>(_frame.Indices.size());
    // The batch starts at the end of the indices with a count of 0, so whoever adds indices must
    // raise the count as well.
    _frame.Batches.push_back({surface, _state.Clip, _state.Mask, _state.SortingOrder, firstIndex, 0});
    _lastBatch = {_frame.Batches.size() - 1, _state.ClipName};
}

} // namespace engine
