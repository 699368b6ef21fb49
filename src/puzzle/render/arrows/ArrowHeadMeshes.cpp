#include "puzzle/render/arrows/ArrowHeadMeshes.h"

#include "engine/render/Shapes.h"

#include <cmath>

namespace puzzle {
namespace {

constexpr int Rings = 6;
constexpr float Height = 0.2f;
/// Lifts the head's rim over most of the pipe, so that its base stays a straight edge.
constexpr float RimHeight = 0.14f;
/// A spot that is plain in every pipe texture.
constexpr Vec2 PlainUv{0.25f, 0.97f};

/// A cushion over an outline of (x, z) points that runs anticlockwise around the origin, seen from above.
std::shared_ptr<const Mesh> Cushion(const std::vector<Vec2>& outline) {
    Mesh mesh;
    const int count = static_cast<int>(outline.size());
    for (int ring = 0; ring <= Rings; ++ring) {
        const float slope = Pi / 2 * static_cast<float>(ring) / Rings;
        for (int i = 0; i < count; ++i) {
            const Vec2 along = Normalized(outline[(i + 1) % count] - outline[(i + count - 1) % count]);
            const Vec2 point = outline[i] * std::cos(slope);
            mesh.Vertices.emplace_back(point.x, RimHeight + Height * std::sin(slope), point.y);
            mesh.Normals.emplace_back(along.y * std::cos(slope), std::sin(slope), -along.x * std::cos(slope));
            mesh.Uvs.push_back(PlainUv);
        }
    }
    for (int lower = 0; lower < Rings * count; lower += count) {
        for (int i = 0; i < count; ++i) {
            const int here = lower + i;
            const int next = lower + (i + 1) % count;
            mesh.Indices.insert(mesh.Indices.end(), {here, here + count, next, next, here + count, next + count});
        }
    }
    mesh.RecalculateBounds();
    return std::make_shared<const Mesh>(std::move(mesh));
}

constexpr Vec2 Triangle[] = {{0, -0.52f}, {0.45f, 0.23f}, {-0.45f, 0.23f}};
constexpr Vec2 Barb[] = {{0, -0.56f}, {0.5f, 0.4f}, {0, 0.19f}, {-0.5f, 0.4f}};

} // namespace

ArrowHeadMeshes::ArrowHeadMeshes()
    : Normal(Cushion(shapes::RoundCorners(Triangle, 0.19f))), Zap(Cushion(shapes::RoundCorners(Barb, 0.14f))) {}

} // namespace puzzle
