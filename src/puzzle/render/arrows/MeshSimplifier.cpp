/*
 * Thins a path by the same splits as `LineSimplifier`, but appends the kept points in order
 * instead of marking them, and can turn the result into a line mesh.
 */
#include "puzzle/render/arrows/MeshSimplifier.h"

#include "engine/render/Mesh.h"
#include "puzzle/render/arrows/LineSimplifier.h"

namespace puzzle::MeshSimplifier {

std::vector<Vec3> SimplifyPositions(std::span<const Vec3> positions, float tolerance) {
    if (positions.size() <= 2) {
        return {positions.begin(), positions.end()};
    }
    std::vector<Vec3> result;
    RamerDouglasPeucker(positions, 0, static_cast<int>(positions.size()) - 1, tolerance, result);
    return result;
}

void RamerDouglasPeucker(std::span<const Vec3> points, int startIndex, int endIndex, float tolerance,
                         std::vector<Vec3>& result) {
    // The left part is appended before the start moves on, which keeps the output in path order.
    // Five points split at 2 add 0 and 2 first; the rest then finds 2 at the back and adds only 4.
    while (const auto farthest = LineSimplifier::FindFarthest(points, startIndex, endIndex, tolerance)) {
        RamerDouglasPeucker(points, startIndex, *farthest, tolerance, result);
        startIndex = *farthest;
    }
    // The section before this one has already added the point they share.
    if (result.empty() || !Approximately(result.back(), points[startIndex])) {
        result.push_back(points[startIndex]);
    }
    // Added without a comparison, so a closed loop still gets its last point.
    result.push_back(points[endIndex]);
}

float PerpendicularDistance(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    return LineSimplifier::PointLineDistance(point, lineStart, lineEnd);
}

void ApplySimplifiedPositionsToMesh(Mesh& mesh, std::span<const Vec3> positions, float tolerance) {
    std::vector<Vec3> simplified = SimplifyPositions(positions, tolerance);
    // Counted here because the move below takes the points out of `simplified`.
    const int count = static_cast<int>(simplified.size());
    // Checked before `Clear`, so a mesh given too few points keeps what it had.
    if (count < 2) {
        Log::Warning("Not enough points to create mesh");
        return;
    }
    mesh.Clear();
    mesh.Vertices = std::move(simplified);
    mesh.Shape = Mesh::Topology::Lines;
    for (int k = 0; k + 1 < count; ++k) {
        // Each segment has its own pair of indices: three points give 0, 1 and 1, 2.
        mesh.Indices.insert(mesh.Indices.end(), {k, k + 1});
    }
    mesh.RecalculateBounds();
    Log::Info("Original points: {0}, Simplified: {1}", positions.size(), count);
}

} // namespace puzzle::MeshSimplifier
