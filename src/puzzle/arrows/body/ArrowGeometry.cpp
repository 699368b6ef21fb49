#include "puzzle/arrows/body/ArrowGeometry.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace puzzle::ArrowGeometry {
namespace {

/// Appends a point, or moves the last one onto it when the two would be too close to give a direction.
void AddPointIfFar(std::vector<Vec3>& points, Vec3 point) {
    if (!points.empty()) {
        const Vec3 gap = point - points.back();
        if (glm::dot(gap, gap) <= 1e-4f) {
            points.back() = point;
            return;
        }
    }
    points.push_back(point);
}

Vec2 Flat(Vec3 point) {
    return {point.x, point.z};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The points between a bend's start and its end.
void AddArc(const Bend& bend, const CornerRounding& rounding, std::vector<Vec3>& points) {
    const Vec2 in = Normalized(Flat(bend.In));
    const Vec2 out = Normalized(Flat(bend.Out));
    const float turn = Cross(in, out);
    if (Approximately(turn, 0)) {
        return;
    }
    const float side = turn > 0 ? 1.0f : -1.0f;
    const auto inward = [&](Vec2 direction) { return Vec2(-direction.y, direction.x) * (side * bend.Radius); };
    const Vec2 center = (Flat(bend.Start()) + inward(in) + Flat(bend.End()) + inward(out)) * 0.5f;
    const Vec2 from = Flat(bend.Start()) - center;
    const Vec2 to = Flat(bend.End()) - center;
    float sweep = side * std::atan2(Cross(from, to), glm::dot(from, to));
    if (sweep < 0) {
        sweep += 2 * Pi;
    }

    // A board of growing arrows rounds thousands of bends a frame, so the spoke is turned rather than recomputed.
    const int steps = GetCornerSegmentCount(bend.Radius, sweep, rounding);
    const float step = side * sweep / static_cast<float>(steps);
    const float cosine = std::cos(step);
    const float sine = std::sin(step);
    Vec2 spoke = Normalized(from) * bend.Radius;
    for (int k = 1; k < steps; ++k) {
        spoke = {spoke.x * cosine - spoke.y * sine, spoke.x * sine + spoke.y * cosine};
        points.emplace_back(center.x + spoke.x, bend.Corner.y, center.y + spoke.y);
    }
}

/// The bend at `corner`, or none where the line runs straight on, turns back or has a leg of no length.
Bend FindBend(Vec3 before, Vec3 corner, Vec3 after, float radius) {
    const float legIn = glm::distance(before, corner);
    const float legOut = glm::distance(corner, after);
    if (legIn <= 0 || legOut <= 0) {
        return {corner};
    }
    const Bend bend{corner, (corner - before) / legIn, (after - corner) / legOut,
                    std::min({radius, legIn / 2, legOut / 2})};
    const bool isStraightOrReversed = std::abs(glm::dot(bend.In, bend.Out)) >= 0.999f;
    return isStraightOrReversed || bend.Radius <= 0 ? Bend{corner} : bend;
}

/// Bit for bit, so that a point kept is the very one given, whatever the sign of a zero in it.
bool IsSame(const Vec3& a, const Vec3& b) {
    static_assert(sizeof(Vec3) == 3 * sizeof(float), "A point must have no padding");
    return std::memcmp(&a, &b, sizeof(Vec3)) == 0;
}

} // namespace

float TotalLength(Points points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        length += glm::distance(points[i - 1], points[i]);
    }
    return length;
}

float HeadYaw(Vec3 from, Vec3 to) {
    const Vec3 step = to - from;
    if (std::abs(step.x) > std::abs(step.z)) {
        return step.x > 0 ? -90 : 90;
    }
    return step.z > 0 ? 180 : 0;
}

void Resample(Points points, float spacing, std::vector<Vec3>& samples) {
    samples.clear();
    if (points.empty()) {
        return;
    }
    for (std::size_t j = 0; j + 1 < points.size(); ++j) {
        const float length = glm::distance(points[j], points[j + 1]);
        if (length <= 0) {
            continue;
        }
        const Vec3 step = (points[j + 1] - points[j]) / length * spacing;
        const int count = spacing > 0 ? std::max(RoundToInt(length / spacing), 1) : 1;
        for (int k = 0; k < count; ++k) {
            samples.push_back(points[j] + step * static_cast<float>(k));
        }
    }
    samples.push_back(points.back());
}

void Grow(Points cells, float progress, std::vector<Vec3>& visible) {
    const int last = static_cast<int>(cells.size()) - 1;
    const float reached = progress * static_cast<float>(last);
    // A cast floors what is not below 1, and costs a board of growing arrows far less than a floor of any value.
    const int whole = reached >= 1 ? static_cast<int>(std::min(reached, static_cast<float>(last - 1))) : 0;
    const auto reachedCells = static_cast<std::size_t>(whole) + 1;
    const Vec3 step = cells[whole + 1] - cells[whole];
    const Vec3 alongAxis = std::abs(step.x) > std::abs(step.z) ? Vec3(step.x, 0, 0) : Vec3(0, 0, step.z);
    const Vec3 tip = cells[whole] + alongAxis * Clamp01(reached - static_cast<float>(whole));
    // All but the tip of what an earlier call left are cells. In most frames they are the ones still reached, and
    // only the tip moves.
    if (visible.size() == reachedCells + 1) {
        visible.back() = tip;
        return;
    }
    visible.resize(std::min(visible.empty() ? 0 : visible.size() - 1, reachedCells));
    if (visible.size() < reachedCells) {
        visible.insert(visible.end(), cells.begin() + std::ssize(visible), cells.begin() + whole + 1);
    }
    visible.push_back(tip);
}

std::vector<Vec3> KeepEnd(Points points, float length) {
    for (std::size_t i = points.size(); i-- > 1;) {
        const float segment = glm::distance(points[i], points[i - 1]);
        if (length < segment) {
            std::vector<Vec3> kept{Lerp(points[i], points[i - 1], length / segment)};
            kept.insert(kept.end(), points.begin() + static_cast<std::ptrdiff_t>(i), points.end());
            return kept;
        }
        length -= segment;
    }
    return {points.begin(), points.end()};
}

PointOnLine Walk(Points points, float distance, bool fromFirstPoint) {
    const auto at = [&](std::size_t i) { return points[fromFirstPoint ? i : points.size() - 1 - i]; };
    for (std::size_t i = 1;; ++i) {
        const float segment = glm::distance(at(i - 1), at(i));
        if (distance <= segment || i + 1 == points.size()) {
            return {Lerp(at(i - 1), at(i), InverseLerp(0, segment, distance)), Normalized(at(i) - at(i - 1))};
        }
        distance -= segment;
    }
}

namespace {

Bend BendAt(Points points, std::size_t i, float radius) {
    const bool isInterior = i > 0 && i + 1 < points.size();
    return isInterior ? FindBend(points[i - 1], points[i], points[i + 1], radius) : Bend{points[i]};
}

/// Adds what a point stands for: itself, or the arc that rounds the bend at it.
void RoundPoint(const Bend& bend, const CornerRounding& rounding, std::vector<Vec3>& rounded) {
    if (bend.Radius > 0) {
        AddPointIfFar(rounded, bend.Start());
        AddArc(bend, rounding, rounded);
        AddPointIfFar(rounded, bend.End());
    } else {
        AddPointIfFar(rounded, bend.Corner);
    }
}

} // namespace

void BuildRoundedRendererPositions(Points points, const CornerRounding& rounding, std::vector<Vec3>& rounded) {
    rounded.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        RoundPoint(BendAt(points, i, rounding.Radius), rounding, rounded);
    }
}

/// Bit for bit, since a kept arc must match one made afresh. The bend of the same point after the same one has the
/// same way in, and a bend of no radius has no ways at all.
bool RoundedLine::Mark::IsBentAs(const Bend& bend) const {
    return IsSame(Out, bend.Out) && std::bit_cast<std::uint32_t>(Radius) == std::bit_cast<std::uint32_t>(bend.Radius);
}

const std::vector<Vec3>& RoundedLine::Build(Points points, std::size_t same, const CornerRounding& rounding) {
    // There is a mark for each point of the last line, and none after `Clear`.
    const std::size_t leading = std::min({same, points.size(), _marks.size()});
    _lastPoints.Check(points, leading, "A rounded line");
    _lastPoints.Keep(points);
    std::size_t kept = rounding == _rounding ? leading : 0;
    // A point's bend reads its neighbours, so the points before the last unchanged one surely bend as before, and
    // the first changed one surely does not. The last unchanged one may, as a corner does once the head has moved on
    // past its arc; rounding an arc costs far more than finding its bend.
    Bend bend{};
    bool isBendFound = false;
    if (kept > 0) {
        bend = BendAt(points, kept - 1, rounding.Radius);
        isBendFound = !_marks[kept - 1].IsBentAs(bend);
        kept -= isBendFound ? 1 : 0;
    }

    if (kept == 0) {
        _rounded.clear();
        _leadingAsBefore = 0;
    } else {
        // The rounded points before the kept mark's last are untouched. The last is put back as the mark saw it, which
        // a later point of the last line may have moved onto itself; it is left to be compared, as reading it here
        // would cost a board of growing bodies a cache line each that nothing else reads before it is written.
        const Mark& last = _marks[kept - 1];
        _leadingAsBefore = last.Size - 1;
        _rounded.resize(last.Size);
        _rounded.back() = last.Last;
    }
    // Marks are written over rather than added, since a body that only moves its head keeps as many.
    _marks.resize(points.size());
    for (std::size_t i = kept; i < points.size(); ++i) {
        if (i > kept || !isBendFound) {
            bend = BendAt(points, i, rounding.Radius);
        }
        RoundPoint(bend, rounding, _rounded);
        _marks[i] = {static_cast<std::uint32_t>(_rounded.size()), _rounded.back(), bend.Out, bend.Radius};
    }
    _rounding = rounding;
    return _rounded;
}

void RoundedLine::Clear() {
    _rounded.clear();
    _marks.clear();
    _leadingAsBefore = 0;
    _lastPoints.Clear();
}

int GetCornerSegmentCount(float radius, float angle, const CornerRounding& rounding) {
    const int byLength = CeilToInt(std::max(angle, 0.0f) * radius / std::max(rounding.SegmentLength, 0.01f));
    return std::max({byLength, rounding.LeastSegments, 1});
}

} // namespace puzzle::ArrowGeometry
