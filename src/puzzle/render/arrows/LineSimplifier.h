#pragma once

#include "puzzle/Puzzle.h"

/// Ramer-Douglas-Peucker simplification that marks the points to keep.
namespace puzzle::LineSimplifier {

std::vector<Vec3> Simplify(std::span<const Vec3> points, float tolerance);
/// Marks the points between `start` and `end` that must stay.
void SimplifySection(std::span<const Vec3> points, int start, int end, float tolerance, std::vector<bool>& mask);
/// The distance from a point to the segment from `a` to `b`.
float PointLineDistance(Vec3 point, Vec3 a, Vec3 b);

/// The first of the points between `start` and `end` that lie farthest from their chord, if that is above `tolerance`.
std::optional<int> FindFarthest(std::span<const Vec3> points, int start, int end, float tolerance);

} // namespace puzzle::LineSimplifier
