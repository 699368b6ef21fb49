/*
 * Answers questions about a finished frame from its lists alone, without drawing it. For the lit
 * area, each lit batch's vertices go through their own pass's matrix to pixels, are cut to the
 * batch's clip and the frame, and are united. The comparison with the frame shown goes through
 * sizes, passes, batches and lists.
 */
#include "engine/render/Frame.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>

namespace engine {
namespace {

// Bytes stand for values only while a vertex has no padding. Zero and minus zero count as
// different, which merely costs a redraw. The empty check keeps a null pointer from memcmp.
bool SameBytes(std::span<const Vertex> a, std::span<const Vertex> b) {
    static_assert(sizeof(Vertex) == 40, "A vertex must have no padding");
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vertex)) == 0);
}

bool HasNewPixels(const Batch& batch) {
    return batch.Paint.Picture && batch.Paint.Picture->HasPatches();
}

/// Multisampled edges, and rounding, may reach a little past the vertices.
constexpr int LitMargin = 2;

/// The pixels around a batch's vertices, or none when one of them is behind the camera.
std::optional<PixelRect> Around(const Frame& frame, const Batch& batch, const Mat4& viewProjection) {
    Vec2 least(std::numeric_limits<float>::max());
    Vec2 most(std::numeric_limits<float>::lowest());
    const Vec2 size(frame.Width, frame.Height);
    for (const uint32_t index : std::span(frame.Indices).subspan(batch.FirstIndex, batch.IndexCount)) {
        const Vec4 clip = viewProjection * Vec4(frame.Vertices.at(index).Position, 1);
        // Dividing by a w of zero or less would throw the point to infinity or mirror it, so one
        // such vertex gives up the whole rectangle.
        if (clip.w <= 1e-6f) {
            return std::nullopt;
        }
        // With x 1, w 2 and a width of 800: 1 / 2 * 0.5 + 0.5 is 0.75, so pixel 600.
        const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * size;
        least = glm::min(least, pixel);
        most = glm::max(most, pixel);
    }
    const auto outward = [](float value, float step) {
        // Clamped before the cast, as converting a float beyond int's range is undefined.
        return static_cast<int>(std::clamp(value + step, -1e7f, 1e7f));
    };
    return PixelRect{outward(std::floor(least.x), -LitMargin), outward(std::floor(least.y), -LitMargin),
                     outward(std::ceil(most.x), LitMargin), outward(std::ceil(most.y), LitMargin)};
}

} // namespace

// Rectangles that don't meet give Right <= Left or Top <= Bottom, which IsEmpty reports.
PixelRect PixelRect::Intersection(const PixelRect& other) const {
    return {std::max(Left, other.Left), std::max(Bottom, other.Bottom), std::min(Right, other.Right),
            std::min(Top, other.Top)};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    return {std::min(Left, other.Left), std::min(Bottom, other.Bottom), std::max(Right, other.Right),
            std::max(Top, other.Top)};
}

void Frame::Clear() {
    Background = {0, 0, 0, 255};
    Passes.clear();
    Batches.clear();
    Vertices.clear();
    Indices.clear();
}

bool Frame::HasLitMeshes() const {
    return std::ranges::any_of(Batches, [](const Batch& batch) { return batch.Paint.Kind == Shading::Lit; });
}

std::optional<PixelRect> Frame::LitArea() const {
    const PixelRect whole{0, 0, Width, Height};
    std::optional<PixelRect> area;
    for (const Pass& pass : Passes) {
        for (const Batch& batch : std::span(Batches).subspan(pass.FirstBatch, pass.BatchCount)) {
            if (batch.Paint.Kind != Shading::Lit || batch.IndexCount == 0) {
                continue;
            }
            const PixelRect seen =
                Around(*this, batch, pass.ViewProjection).value_or(whole).Intersection(batch.Clip).Intersection(whole);
            // An empty rectangle still has edges, which would stretch the union.
            if (!seen.IsEmpty()) {
                area = area ? area->Union(seen) : seen;
            }
        }
    }
    return area;
}

bool Frame::LooksLike(const Frame& shown) const {
    // Batches compare textures by address, which new pixels leave unchanged, so patches are asked
    // about separately.
    return Width == shown.Width && Height == shown.Height && Background == shown.Background && Passes == shown.Passes &&
           Batches == shown.Batches && SameBytes(Vertices, shown.Vertices) && Indices == shown.Indices &&
           std::ranges::none_of(Batches, HasNewPixels);
}

} // namespace engine
