/*
 * Small vector helpers, plus measures over a span of points: nearest, bounds, centre and length.
 * They keep no state, and differ in how they treat an empty span.
 */
#include "Velkit/Extensions/VectorExtensions.h"

#include <algorithm>
#include <numeric>

namespace velkit {

int Vector2Extensions::GetIndexOfClosestPoint(std::span<const Vec2> collection, Vec2 point) {
    const auto squaredDistance = [point](Vec2 other) { return glm::dot(other - point, other - point); };
    // For an empty collection the result is 0 as well, so check for that before using it as an
    // index.
    return static_cast<int>(std::ranges::min_element(collection, {}, squaredDistance) - collection.begin());
}

namespace Vector3Extensions {

Vec2 XZ(Vec3 v) {
    return {v.x, v.z};
}

Vec3 SetX(Vec3 v, float x) {
    return {x, v.y, v.z};
}

Vec3 SetY(Vec3 v, float y) {
    return {v.x, y, v.z};
}

Vec3 SetZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}

Vec3 Abs(Vec3 v) {
    return glm::abs(v);
}

float Max(Vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

Box GetBounds(std::span<const Vec3> positions) {
    // Starts from the first point, not from zero, which would stretch the box to the origin.
    // Points at x 2 and 6 give a centre of 4 and an extent of 2.
    Vec3 low = positions.empty() ? Vec3(0) : positions.front();
    Vec3 high = low;
    for (const Vec3& position : positions) {
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    const Vec3 extents = (high - low) / 2.0f;
    return {low + extents, extents};
}

Vec3 GetCenter(std::span<const Vec3> positions) {
    const Vec3 sum = std::accumulate(positions.begin(), positions.end(), Vec3(0));
    // Without the check, an empty span would divide by zero.
    return positions.empty() ? sum : sum / static_cast<float>(positions.size());
}

float GetTotalLength(std::span<const Vec3> collection) {
    if (collection.empty()) {
        throw InvalidOperationError("A polyline needs at least one point");
    }
    // Stays 0 for a single point, as the loop starts at the second.
    float length = 0;
    for (std::size_t i = 1; i < collection.size(); ++i) {
        length += glm::distance(collection[i - 1], collection[i]);
    }
    return length;
}

} // namespace Vector3Extensions
} // namespace velkit
