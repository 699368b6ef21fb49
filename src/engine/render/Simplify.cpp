#include "engine/render/Simplify.h"

namespace engine {
namespace {

/// Moves the points to keep after `first`, up to `last`, down to `kept`. It only overwrites points already passed.
void KeepSection(std::vector<Vec3>& points, size_t first, size_t last, float tolerance, size_t& kept) {
    const Vec3 start = points[kept - 1];
    size_t farthest = first;
    float farthestDistance = tolerance;
    for (size_t i = first + 1; i < last; ++i) {
        const float distance = DistanceToSegment(points[i], start, points[last]);
        if (distance > farthestDistance) {
            farthest = i;
            farthestDistance = distance;
        }
    }
    if (farthest == first) {
        points[kept++] = points[last];
        return;
    }
    KeepSection(points, first, farthest, tolerance, kept);
    KeepSection(points, farthest, last, tolerance, kept);
}

} // namespace

void Simplify(std::vector<Vec3>& points, float tolerance) {
    if (points.size() > 2) {
        size_t kept = 1;
        KeepSection(points, 0, points.size() - 1, tolerance, kept);
        points.resize(kept);
    }
}

float DistanceToSegment(Vec3 point, Vec3 start, Vec3 end) {
    const Vec3 along = end - start;
    const float squaredLength = glm::dot(along, along);
    const float t = squaredLength > 0 ? Clamp01(glm::dot(point - start, along) / squaredLength) : 0;
    return glm::distance(point, start + along * t);
}

} // namespace engine
