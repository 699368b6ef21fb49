#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace engine {

/// Drops the points of a polyline that stray no more than `tolerance` from what remains. The ends always stay.
void Simplify(std::vector<Vec3>& points, float tolerance);
/// The same, into `kept`, leaving `points` as they are.
void Simplify(std::span<const Vec3> points, float tolerance, std::vector<Vec3>& kept);

/// The distance from a point to the nearest point of a segment.
float DistanceToSegment(Vec3 point, Vec3 start, Vec3 end);

} // namespace engine
