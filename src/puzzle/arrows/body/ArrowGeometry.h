#pragma once

#include "engine/render/VouchedPoints.h"
#include "puzzle/Puzzle.h"

#include <cstdint>

/// The polyline arithmetic behind an arrow's body. Bodies lie flat on the board, and run from tail to head.
namespace puzzle::ArrowGeometry {

using Points = std::span<const Vec3>;

float TotalLength(Points points);

/// The yaw, in degrees, of a head that has just moved from one point to the next.
float HeadYaw(Vec3 from, Vec3 to);

/// Points `spacing` apart along each segment. Every corner stays a point, so that a body which slides through its
/// own samples never cuts one.
void Resample(Points points, float spacing, std::vector<Vec3>& samples);

/// The part of a body that shows when it has grown over `progress` (0 to 1) of its cells. `visible` is empty or what
/// an earlier call for the same cells left, so that a body growing frame by frame rewrites only its tip.
void Grow(Points cells, float progress, std::vector<Vec3>& visible);

/// The last `length` units of a line.
std::vector<Vec3> KeepEnd(Points points, float length);

struct PointOnLine {
    Vec3 Position;
    /// The way the walk was going.
    Vec3 Direction;
};

/// Where a walk of `distance` along a line of two points or more ends; it stops at the far end.
PointOnLine Walk(Points points, float distance, bool fromFirstPoint);

struct CornerRounding {
    float Radius = 0;
    int LeastSegments = 0;
    /// The length of arc that one more segment is added for.
    float SegmentLength = 0;

    bool operator==(const CornerRounding&) const = default;
};

/// The line with an arc in place of each bend. A short leg shrinks its arcs to half its length.
void BuildRoundedRendererPositions(Points points, const CornerRounding& rounding, std::vector<Vec3>& rounded);

/// A corner of a line and what its arc is shaped by; of no radius where the line does not bend.
struct Bend {
    Vec3 Corner{0};
    /// The ways into and out of the corner.
    Vec3 In{0};
    Vec3 Out{0};
    float Radius = 0;

    Vec3 Start() const { return Corner - In * Radius; }
    Vec3 End() const { return Corner + Out * Radius; }
};

/// Rounds one body's line again and again, as `BuildRoundedRendererPositions` does. A body that grows or slides
/// changes at its head, so the points before it that bend as they did the last time keep their arcs.
class RoundedLine {
public:
    /// `same` counts the points that lead the line as they led the one of the last call, bit for bit, as
    /// `engine::PointWriter` counts them; their caller writes them over the ones it gave then. Where such counts are
    /// checked (`engine::ChecksVouchedPoints`), one that takes in a changed point throws an `ArgumentError`.
    const std::vector<Vec3>& Build(Points points, std::size_t same, const CornerRounding& rounding);
    /// How many points of the last built line lead it bit for bit as they led the one built before, so that whoever is
    /// given each line need not compare them. None after `Clear`.
    std::size_t LeadingAsBefore() const { return _leadingAsBefore; }
    /// Forgets the last line, so that the next is rounded afresh.
    void Clear();

private:
    /// What the rounded line held once a point of the line had been added, and what of the bend it was rounded by
    /// may change while the point and the one before it stay: the way out and the radius. One for each point.
    struct Mark {
        std::uint32_t Size;
        /// The last point then, which a later one may have moved onto itself.
        Vec3 Last;
        Vec3 Out;
        float Radius;

        bool IsBentAs(const ArrowGeometry::Bend& bend) const;
    };

    CornerRounding _rounding;
    std::vector<Vec3> _rounded;
    std::vector<Mark> _marks;
    std::size_t _leadingAsBefore = 0;
    /// The points of the last call, where the caller's count of them is checked.
    [[no_unique_address]] engine::VouchedPoints _lastPoints;
};
int GetCornerSegmentCount(float radius, float angle, const CornerRounding& rounding);

} // namespace puzzle::ArrowGeometry
