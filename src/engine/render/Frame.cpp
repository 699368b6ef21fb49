#include "engine/render/Frame.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

bool SameBytes(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
    static_assert(sizeof(Vertex) == 40, "A vertex must have no padding");
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vertex)) == 0);
}

bool HasNewPixels(const Batch& batch) {
    return batch.Paint.Picture && batch.Paint.Picture->HasPatches();
}

} // namespace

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

bool Frame::LooksLike(const Frame& shown) const {
    return Width == shown.Width && Height == shown.Height && Background == shown.Background && Passes == shown.Passes &&
           Batches == shown.Batches && SameBytes(Vertices, shown.Vertices) && Indices == shown.Indices &&
           std::ranges::none_of(Batches, HasNewPixels);
}

} // namespace engine
