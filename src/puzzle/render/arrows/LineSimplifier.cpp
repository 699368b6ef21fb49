/*
 * Thins a line by marking the points to keep and then copying those in order. Both ends stay, and
 * a section is split at its farthest point for as long as that point exceeds the tolerance.
 */
#include "puzzle/render/arrows/LineSimplifier.h"

#include "engine/render/Simplify.h"

namespace puzzle::LineSimplifier {

std::vector<Vec3> Simplify(std::span<const Vec3> points, float tolerance) {
    // Also covers an empty list, on which `front` and `back` below would be undefined.
    if (points.size() <= 2) {
        return {points.begin(), points.end()};
    }
    std::vector<bool> mask(points.size());
    mask.front() = true;
    mask.back() = true;
    SimplifySection(points, 0, static_cast<int>(points.size()) - 1, tolerance, mask);

    std::vector<Vec3> kept;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (mask[i]) {
            kept.push_back(points[i]);
        }
    }
    return kept;
}

void SimplifySection(std::span<const Vec3> points, int start, int end, float tolerance, std::vector<bool>& mask) {
    // Recursion takes the left part and the loop goes on with the right. Each split lies strictly
    // inside the section, so both parts shrink and the work ends.
    while (const auto farthest = FindFarthest(points, start, end, tolerance)) {
        mask[*farthest] = true;
        SimplifySection(points, start, *farthest, tolerance, mask);
        start = *farthest;
    }
}

float PointLineDistance(Vec3 point, Vec3 a, Vec3 b) {
    return DistanceToSegment(point, a, b);
}

std::optional<int> FindFarthest(std::span<const Vec3> points, int start, int end, float tolerance) {
    std::optional<int> farthest;
    // Starting from the tolerance means that a point must exceed it to count.
    float greatest = tolerance;
    for (int i = start + 1; i < end; ++i) {
        if (const float distance = PointLineDistance(points[i], points[start], points[end]); distance > greatest) {
            greatest = distance;
            farthest = i;
        }
    }
    return farthest;
}

} // namespace puzzle::LineSimplifier
