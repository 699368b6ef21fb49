#pragma once

#include "puzzle/Puzzle.h"

namespace engine {
struct Mesh;
}

/// Ramer-Douglas-Peucker simplification that appends the points to keep, for the paths of pipes.
namespace puzzle::MeshSimplifier {

std::vector<Vec3> SimplifyPositions(std::span<const Vec3> positions, float tolerance);
/// Appends what stays of the points from `startIndex` to `endIndex`, both included.
void RamerDouglasPeucker(std::span<const Vec3> points, int startIndex, int endIndex, float tolerance,
                         std::vector<Vec3>& result);
float PerpendicularDistance(Vec3 point, Vec3 lineStart, Vec3 lineEnd);
/// Makes the mesh a hairline through the simplified points.
void ApplySimplifiedPositionsToMesh(Mesh& mesh, std::span<const Vec3> positions, float tolerance);

} // namespace puzzle::MeshSimplifier
