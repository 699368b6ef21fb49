#pragma once

#include "engine/core/Math.h"

#include <cstddef>
#include <cstring>
#include <span>
#include <vector>

namespace engine {

/// Writes points over those a list holds, one at a time, and counts how many of the points written lead the list as
/// they led it before, bit for bit: a caller that keeps what it made of the list last time need not compare them.
class PointWriter {
public:
    explicit PointWriter(std::vector<Vec3>& points)
        : _points(points), _held(points.data()), _heldCount(points.size()) {}

    /// Always inline, as every point of a board's growing bodies is written through here in each frame, and a call
    /// for each costs more than the writing.
    [[gnu::always_inline]] void Write(Vec3 point) {
        // Only the run of points as before is compared: once one differs, the rest are written without a look.
        if (_written >= _heldCount) {
            Append(point);
        } else if (_same == _written && IsSame(_held[_written], point)) {
            ++_same;
        } else {
            _held[_written] = point;
        }
        ++_written;
    }
    void Write(std::span<const Vec3> points);
    /// Drops the points not written over, and returns how many lead the list as before.
    std::size_t Finish();

private:
    void Append(Vec3 point);
    /// Bit for bit, so that a point counted as before is the very one, whatever the sign of a zero in it.
    static bool IsSame(const Vec3& a, const Vec3& b) {
        static_assert(sizeof(Vec3) == 3 * sizeof(float), "A point must have no padding");
        return std::memcmp(&a, &b, sizeof(Vec3)) == 0;
    }

    std::vector<Vec3>& _points;
    /// The points the list held before, past which each point written is added. They are reached without the checked
    /// index, as the list grows only once they are all written over, and then moves them.
    Vec3* _held;
    std::size_t _heldCount;
    std::size_t _written = 0;
    std::size_t _same = 0;
};

/// Drops the points of a polyline that stray no more than `tolerance` from what remains. The ends always stay.
void Simplify(std::vector<Vec3>& points, float tolerance);
/// The same, written over `kept` (see `PointWriter`), leaving `points` as they are. Returns how many of the points
/// kept lead `kept` as they did before.
std::size_t Simplify(std::span<const Vec3> points, float tolerance, std::vector<Vec3>& kept);

/// The distance from a point to the nearest point of a segment.
float DistanceToSegment(Vec3 point, Vec3 start, Vec3 end);

} // namespace engine
