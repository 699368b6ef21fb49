#include "engine/render/Stroke.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {
namespace {

/// Of a run of points less than a pixel apart, one is kept every so many pixels.
constexpr float DetailPixels = 2.5f;
/// A mitre may stand in for a round join while it sticks out less than this many pixels.
constexpr float MitreErrorPixels = 0.2f;
constexpr float FringePixels = 0.6f;
/// The most corners a joint's piece has: the two rungs of a round join, the corner between its inner sides, and its
/// fan's centre and four spokes. A cap and the rung beside it have four.
constexpr size_t MostCornersOfAJoint = 10;
/// How many corners indices of 16 bits can name.
constexpr size_t NarrowCorners = size_t{std::numeric_limits<uint16_t>::max()} + 1;

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

} // namespace

void Stroke::Build(std::span<const Vec3> worldPoints, const StrokeStyle& style, const Viewpoint& view,
                   float pixelsPerUnit, size_t unchangedPoints) {
    const Setting setting{view.Right, view.Up, FringePixels / pixelsPerUnit, style.StartWidth, style.RoundCaps};
    // Where the width and the colours do not change along the line, a piece depends only on the points around it.
    const bool isUniform = style.StartWidth == style.EndWidth && (!style.Colors || style.Colors->Stops.empty());
    // Points past the last build's end are new, however the caller counts them.
    const size_t unchanged = std::min({unchangedPoints, _pointCount, worldPoints.size()});
    _lastPoints.Check(worldPoints, unchanged, "A stroke");
    _lastPoints.Keep(worldPoints);
    const size_t keptJoints = isUniform && _resumable == setting ? KeptJoints(unchanged) : 0;
    _resumable.reset();
    _right = view.Right;
    _up = view.Up;
    _fringe = setting.Fringe;
    _pointCount = worldPoints.size();

    TraceSpine(worldPoints, keptJoints, unchanged);
    if (_spine.size() < 2) {
        _corners.clear();
        _indices.clear();
        _wideIndices.clear();
        _marks.clear();
        return;
    }
    _length = _spine.back().Distance;
    if (!isUniform) {
        MeasureAlong(style.Colors);
    }
    // Kept joints keep their width, which only a uniform line carries on with.
    for (Joint& joint : std::span(_spine).subspan(keptJoints)) {
        // Mixing two equal widths could stray by a rounding step, and a kept piece must match one made afresh.
        const float width = isUniform ? style.StartWidth : glm::mix(style.StartWidth, style.EndWidth, joint.Along);
        joint.HalfWidth = std::max(width, 0.0f) / 2;
    }

    // Told by the joints alone, as a build carried on and one made afresh must choose alike. The pieces kept are in
    // the list of the last build's width.
    const bool isWide = MostCornersOfAJoint * _spine.size() > NarrowCorners;
    const bool wasWide = IsWide();
    const size_t keptJoins = keptJoints > 0 && isWide == wasWide ? KeptJoins(keptJoints) : 0;
    if (isWide) {
        _indices.clear();
        AddPieces(_wideIndices, keptJoins, style.RoundCaps);
    } else {
        if (wasWide) {
            _wideIndices.clear();
        }
        AddPieces(_indices, keptJoins, style.RoundCaps);
    }
    if (isUniform) {
        _resumable = setting;
    }
}

template <class Index> void Stroke::AddPieces(FrameList<Index>& indices, size_t keptJoins, bool roundCaps) {
    Rung rung = keptJoins > 0 ? KeepPieces(indices, keptJoins) : StartPieces(indices, roundCaps);
    for (size_t i = _marks.size(); i + 1 < _spine.size(); ++i) {
        const Joint& before = _spine[i - 1];
        const Joint& joint = _spine[i];
        rung = AddJoin(indices, rung, before, joint);
        // Filled in place, as a mark built aside would be copied field by field.
        Mark& mark = _marks.emplace_back();
        mark.Corners = static_cast<uint32_t>(_corners.size());
        mark.Indices = static_cast<uint32_t>(indices.size());
        mark.Last = rung;
        mark.Made = InputsOf(before, joint);
    }
    const Vec2 lastDirection = _spine[_spine.size() - 2].Direction;
    const Rung last = AddRung(_spine.back(), LeftOf(lastDirection), -LeftOf(lastDirection));
    Connect(indices, rung, last);
    if (roundCaps) {
        Connect(indices, last, AddCap(_spine.back(), lastDirection, 1));
    }
}

float Stroke::AlongOf(size_t corner) const {
    // The corners of a joint's piece run from the mark before it to its own, and those past the last mark are the
    // end's.
    const auto joint = std::ranges::upper_bound(_marks, corner, {}, &Mark::Corners) - _marks.begin();
    return _spine.at(joint).Distance / _length;
}

size_t Stroke::KeptJoints(size_t unchanged) const {
    // Which way a joint heads reads the point after it, and so may whether its point is kept.
    const auto isKept = [&](const Joint& joint) {
        return joint.Source + 2 <= unchanged || (joint.Source + 1 == unchanged && !joint.ReadsNext);
    };
    // The kept joints lead the others. Sought from the end, as a growing line keeps all but its last few.
    return static_cast<size_t>(_spine.rend() - std::find_if(_spine.rbegin(), _spine.rend(), isKept));
}

template <class Index> Stroke::Rung Stroke::StartPieces(FrameList<Index>& indices, bool roundCap) {
    _corners.clear();
    indices.clear();
    const Joint& first = _spine.front();
    const Rung rung = AddRung(first, LeftOf(first.Direction), -LeftOf(first.Direction));
    if (roundCap) {
        Connect(indices, AddCap(first, first.Direction, -1), rung);
    }
    _marks.assign(1, {static_cast<uint32_t>(_corners.size()), static_cast<uint32_t>(indices.size()), rung,
                      InputsOf(first, first)});
    return rung;
}

size_t Stroke::KeptJoins(size_t keptJoints) const {
    // The joints before the last kept one are as they were, and so are their joins.
    size_t joins = keptJoints - 1;
    // The start is told as a join of the first joint with itself: it reads that joint's point, width and way.
    if (joins == 0 && !_marks.empty() && IsJoinAsBefore(_spine[0], _spine[0], _marks[0].Made)) {
        joins = 1;
    }
    while (joins > 0 && joins < _marks.size() && joins + 1 < _spine.size() &&
           IsJoinAsBefore(_spine[joins - 1], _spine[joins], _marks[joins].Made)) {
        ++joins;
    }
    return joins;
}

Stroke::JoinInputs Stroke::InputsOf(const Joint& before, const Joint& joint) {
    return {joint.Position, joint.HalfWidth, before.Direction, joint.Direction, before.Length, joint.Length};
}

bool Stroke::IsJoinAsBefore(const Joint& before, const Joint& joint, const JoinInputs& former) const {
    // Bit for bit, as the points are compared.
    const auto isSame = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
    if (!isSame(joint.Position, former.Position) || !isSame(joint.HalfWidth, former.HalfWidth) ||
        !isSame(before.Direction, former.In) || !isSame(joint.Direction, former.Out)) {
        return false;
    }
    // A mitre reads only the ways in and out, so a tip that moves on along the last side leaves it as it was.
    return (isSame(before.Length, former.InLength) && isSame(joint.Length, former.OutLength)) ||
           IsMitred(before.Direction, joint.Direction, joint.HalfWidth);
}

template <class Index> Stroke::Rung Stroke::KeepPieces(FrameList<Index>& indices, size_t keptJoins) {
    _marks.resize(keptJoins);
    _corners.Truncate(_marks.back().Corners);
    indices.Truncate(_marks.back().Indices);
    return _marks.back().Last;
}

void Stroke::TraceSpine(std::span<const Vec3> points, size_t keptJoints, size_t unchangedPoints) {
    const float pixel = _fringe / FringePixels;
    const auto isShorter = [&](Vec3 step, float pixels) {
        return glm::dot(step, step) < pixel * pixel * pixels * pixels;
    };
    // Read unchecked, as every moved point of a board's lines comes through here, and a checked index costs as much as
    // the sums made with it.
    const Vec3* const point = points.data();
    const auto isWithinFineRun = [&](size_t i) {
        return i + 1 < points.size() && isShorter(point[i] - point[i - 1], 1) && isShorter(point[i + 1] - point[i], 1);
    };
    // The last kept joint heads for a point that may have moved, so it is traced onwards as if just added.
    _spine.resize(keptJoints);
    size_t next = 1;
    if (!_spine.empty()) {
        _spine.back().Direction = Joint{}.Direction;
        _spine.back().Length = 0;
        // The points between it and the one before the first moved one were passed over for good.
        next = std::max(size_t{_spine.back().Source} + 1, unchangedPoints - 1);
    } else if (!points.empty()) {
        _spine.push_back({.Position = point[0], .Source = 0});
    }
    for (size_t i = next; i < points.size(); ++i) {
        // The ends of a long side are always kept, so that straight lines stay straight.
        Joint& last = _spine.back();
        const Vec3 step = point[i] - last.Position;
        const bool isNearLast = isShorter(step, DetailPixels);
        if (isNearLast && isWithinFineRun(i)) {
            continue;
        }
        const Vec2 seen(glm::dot(step, _right), glm::dot(step, _up));
        const float length = glm::length(seen);
        if (length > _fringe * 0.01f) {
            last.Direction = seen / length;
            last.Length = length;
            const float distance = last.Distance + length;
            // Filled in place, as a joint built aside would be copied field by field.
            Joint& joint = _spine.emplace_back();
            joint.Position = point[i];
            joint.Distance = distance;
            joint.Source = static_cast<uint32_t>(i);
            joint.ReadsNext = isNearLast && isShorter(point[i] - point[i - 1], 1);
        }
    }
}

void Stroke::MeasureAlong(const Gradient* colors) {
    for (Joint& joint : _spine) {
        joint.Along = joint.Distance / _length;
    }
    if (colors && !colors->Stops.empty()) {
        SplitAtStops(*colors, _spine);
        // A joint at a stop lies at a fraction of the line, so the distances are told in lengths of it.
        for (Joint& joint : _spine) {
            joint.Distance = joint.Along;
        }
        _length = 1;
    }
}

void Stroke::SplitAtStops(const Gradient& colors, std::vector<Joint>& spine) {
    for (const GradientStop& stop : colors.Stops) {
        const auto after = std::ranges::find_if(spine, [&](const Joint& joint) { return joint.Along >= stop.Time; });
        if (after == spine.begin() || after == spine.end()) {
            continue;
        }
        Joint& before = *(after - 1);
        const float t = (stop.Time - before.Along) / (after->Along - before.Along);
        // A stop beside a joint is served by it, and a sliver would spoil the join.
        if (t > 0.1f && t < 0.9f) {
            const Joint middle{.Position = glm::mix(before.Position, after->Position, t),
                               .Along = stop.Time,
                               .Direction = before.Direction,
                               .Length = before.Length * (1 - t),
                               .Source = before.Source};
            before.Length *= t;
            spine.insert(after, middle);
        }
    }
}

Stroke::Rung Stroke::AddCap(const Joint& joint, Vec2 direction, float side) {
    const Vec2 tip = direction * side;
    return AddPair(joint, {tip + LeftOf(direction), {1, 1}}, {tip - LeftOf(direction), {1, -1}});
}

Vec2 Stroke::MitreAt(Vec2 in, Vec2 out) {
    return (LeftOf(in) + LeftOf(out)) / std::max(1 + glm::dot(in, out), 1e-3f);
}

bool Stroke::IsMitred(Vec2 in, Vec2 out, float halfWidth) const {
    const float stretch = glm::length(MitreAt(in, out));
    return glm::dot(in, out) > 0.5f && halfWidth * (stretch - 1) < _fringe / FringePixels * MitreErrorPixels;
}

template <class Index>
Stroke::Rung Stroke::AddJoin(FrameList<Index>& indices, Rung previous, const Joint& before, const Joint& joint) {
    const Vec2 mitre = MitreAt(before.Direction, joint.Direction);
    if (IsMitred(before.Direction, joint.Direction, joint.HalfWidth)) {
        const Rung rung = AddRung(joint, mitre, -mitre);
        Connect(indices, previous, rung);
        return rung;
    }

    // The inner sides meet at the mitre when there is room, so that nothing is painted twice.
    const Vec2 leftIn = LeftOf(before.Direction);
    const Vec2 leftOut = LeftOf(joint.Direction);
    const float cosine = glm::dot(before.Direction, joint.Direction);
    const float sine = glm::dot(leftIn, joint.Direction);
    const bool turnsLeft = sine > 0;
    const bool meets =
        cosine > -0.9f && Reach(joint) * std::abs(sine) / (1 + cosine) <= std::min(before.Length, joint.Length);
    const auto rungFor = [&](Vec2 left) {
        return AddRung(joint, meets && turnsLeft ? mitre : left, meets && !turnsLeft ? -mitre : -left);
    };
    const Rung in = rungFor(leftIn);
    const Rung out = rungFor(leftOut);
    Connect(indices, previous, in);
    if (meets) {
        const uint32_t center = AddCorner(joint, {{0, 0}, {0, 0}});
        AddTriangle(indices, in.Left, in.Right, center);
        AddTriangle(indices, out.Left, out.Right, center);
    }
    const float turn = std::acos(std::clamp(cosine, -1.0f, 1.0f));
    AddFan(indices, joint, turnsLeft ? -leftIn : leftIn, turnsLeft ? turn : -turn);
    return out;
}

template <class Index> void Stroke::AddFan(FrameList<Index>& indices, const Joint& joint, Vec2 outward, float turn) {
    // The centre and the four spokes, added as one run.
    constexpr uint32_t Spokes = 4;
    const auto center = static_cast<uint32_t>(_corners.size());
    Corner* const corners = _corners.Grow(1 + Spokes);
    Place(corners[0], joint, {{0, 0}, {0, 0}});
    // The two middle spokes end where the arc's tangents cross, so the fan holds the whole arc.
    const float beyond = 1 / std::cos(turn / 4);
    const float fractions[Spokes] = {0, 0.25f, 0.75f, 1};
    const float lengths[Spokes] = {1, beyond, beyond, 1};
    for (uint32_t i = 0; i < Spokes; ++i) {
        const Vec2 offset = Vec2(std::sin(turn * fractions[i]), std::cos(turn * fractions[i])) * lengths[i];
        Place(corners[1 + i], joint, {outward * offset.y + LeftOf(outward) * offset.x, offset});
    }
    for (uint32_t i = 1; i < Spokes; ++i) {
        AddTriangle(indices, center, center + i, center + i + 1);
    }
}

Stroke::Rung Stroke::AddRung(const Joint& joint, Vec2 left, Vec2 right) {
    return AddPair(joint, {left, {0, 1}}, {right, {0, -1}});
}

Stroke::Rung Stroke::AddPair(const Joint& joint, const Shift& left, const Shift& right) {
    // Added as one run, which checks the room once.
    const auto first = static_cast<uint32_t>(_corners.size());
    Corner* const corners = _corners.Grow(2);
    Place(corners[0], joint, left);
    Place(corners[1], joint, right);
    return {first, first + 1};
}

uint32_t Stroke::AddCorner(const Joint& joint, const Shift& shift) {
    const auto index = static_cast<uint32_t>(_corners.size());
    Place(*_corners.Grow(1), joint, shift);
    return index;
}

void Stroke::Place(Corner& corner, const Joint& joint, const Shift& shift) const {
    const float reach = Reach(joint);
    // Filled in place, as a corner built aside would be copied field by field.
    corner.Position = joint.Position + (_right * shift.Across.x + _up * shift.Across.y) * reach;
    corner.Offset = shift.Offset * reach;
    corner.HalfWidth = joint.HalfWidth;
}

// The corners' indices are narrowed to the list's width, which names them all, as the build chose it to.

template <class Index> void Stroke::Connect(FrameList<Index>& indices, Rung from, Rung to) {
    // Its two triangles, added as one run.
    Index* const index = indices.Grow(6);
    index[0] = static_cast<Index>(from.Left);
    index[1] = static_cast<Index>(from.Right);
    index[2] = static_cast<Index>(to.Left);
    index[3] = static_cast<Index>(to.Left);
    index[4] = static_cast<Index>(from.Right);
    index[5] = static_cast<Index>(to.Right);
}

template <class Index> void Stroke::AddTriangle(FrameList<Index>& indices, uint32_t a, uint32_t b, uint32_t c) {
    Index* const index = indices.Grow(3);
    index[0] = static_cast<Index>(a);
    index[1] = static_cast<Index>(b);
    index[2] = static_cast<Index>(c);
}

} // namespace engine
