#include "engine/render/Simplify.h"

namespace engine {
namespace {

/// A segment measured against many points: what depends only on its ends is worked out once.
class Segment {
public:
    Segment(Vec3 start, Vec3 end) : _start(start), _along(end - start), _squaredLength(glm::dot(_along, _along)) {}

    float DistanceTo(Vec3 point) const {
        const float t = _squaredLength > 0 ? Clamp01(glm::dot(point - _start, _along) / _squaredLength) : 0;
        return glm::distance(point, _start + _along * t);
    }

private:
    Vec3 _start;
    Vec3 _along;
    float _squaredLength;
};

/// The first of the points between `first` and `last` that lie farthest from their chord, or `first` when none
/// strays beyond `tolerance`. Most sections of a body hold a point or two, so a call of its own, with the chord kept
/// on the stack around the square root's error path, cost as much as measuring them.
[[gnu::always_inline]] inline size_t Farthest(std::span<const Vec3> points, size_t first, size_t last,
                                              float tolerance) {
    const Segment chord(points[first], points[last]);
    // Half the sections hold a single point, which is measured without the loop that keeps the chord around.
    if (last == first + 2) {
        return chord.DistanceTo(points[first + 1]) > tolerance ? first + 1 : first;
    }
    size_t farthest = first;
    float farthestDistance = tolerance;
    for (size_t i = first + 1; i < last; ++i) {
        const float distance = chord.DistanceTo(points[i]);
        if (distance > farthestDistance) {
            farthest = i;
            farthestDistance = distance;
        }
    }
    return farthest;
}

/// Hands `keep` the points to keep after `first`, up to `last`, in order.
template <class Keep>
void KeepSection(std::span<const Vec3> points, size_t first, size_t last, float tolerance, const Keep& keep) {
    // The second half of each split is walked here rather than in a call of its own. A section with no point inside,
    // where most of a body's corners end up, has no chord to measure.
    while (last > first + 1) {
        const size_t farthest = Farthest(points, first, last, tolerance);
        if (farthest == first) {
            break;
        }
        if (farthest > first + 1) {
            KeepSection(points, first, farthest, tolerance, keep);
        } else {
            keep(points[farthest]);
        }
        first = farthest;
    }
    keep(points[last]);
}

} // namespace

void Simplify(std::vector<Vec3>& points, float tolerance) {
    if (points.size() > 2) {
        // A kept point is written at or before its own place, and only once every point before it has been read.
        size_t kept = 1;
        KeepSection(points, 0, points.size() - 1, tolerance, [&](Vec3 point) { points[kept++] = point; });
        points.resize(kept);
    }
}

void PointWriter::Append(Vec3 point) {
    _points.push_back(point);
}

void PointWriter::Write(std::span<const Vec3> points) {
    for (const Vec3& point : points) {
        Write(point);
    }
}

std::size_t PointWriter::Finish() {
    _points.resize(_written);
    return _same;
}

std::size_t Simplify(std::span<const Vec3> points, float tolerance, std::vector<Vec3>& kept) {
    PointWriter writer(kept);
    if (points.size() <= 2) {
        writer.Write(points);
    } else {
        writer.Write(points.front());
        // Inline, as the writing is, or each point kept would cost a call.
        KeepSection(
            points, 0, points.size() - 1,
            tolerance, [&](Vec3 point) __attribute__((always_inline)) { writer.Write(point); });
    }
    return writer.Finish();
}

float DistanceToSegment(Vec3 point, Vec3 start, Vec3 end) {
    return Segment(start, end).DistanceTo(point);
}

} // namespace engine
