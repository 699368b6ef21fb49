#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Simplify.h"
#include "engine/render/VouchedPoints.h"
#include "engine/scene/Node.h"

#include <cstring>

namespace engine {
namespace {

/// Rounds a zoom down to one of two steps in each doubling, so that a pinch seldom rebuilds the lines.
float ZoomStep(float pixelsPerUnit) {
    int exponent = 0;
    const float mantissa = std::frexp(pixelsPerUnit, &exponent);
    return std::ldexp(mantissa < 0.7f ? 0.5f : 0.7f, exponent);
}

} // namespace

void LineRenderer::SetPoints(std::span<const Vec3> points) {
    SetPoints(points, LeadingAsSet{});
}

uint32_t LineRenderer::SetPoints(std::span<const Vec3> points, LeadingAsSet leading) {
    if (points.data() == _points.data()) {
        SetPointCount(static_cast<int>(points.size()));
        return _pointsRevision;
    }
    // A caller's word holds only for the points it set, so a change by anyone else since, which moved the revision
    // on, makes every point be compared. Those it vouches for are not read at all, which spares a board of growing
    // lines the cache lines of both lists' leading points; only a build that checks such words reads them.
    const size_t vouched =
        std::min({leading.Revision == _pointsRevision ? leading.Count : 0, points.size(), _points.size()});
    if constexpr (ChecksVouchedPoints) {
        CheckLeadingAsBefore(points, _points, vouched, "A line");
    }
    // A growing line changes only towards its end, so the points before the first changed one stay where they are.
    const size_t unchanged = LeadingAsBefore(points, vouched);
    if (unchanged < points.size() || unchanged < _points.size()) {
        _points.resize(points.size());
        std::copy(points.begin() + static_cast<ptrdiff_t>(unchanged), points.end(),
                  _points.begin() + static_cast<ptrdiff_t>(unchanged));
        Invalidate(unchanged);
    }
    return _pointsRevision;
}

size_t LineRenderer::LeadingAsBefore(std::span<const Vec3> points, size_t from) const {
    // Every point of a board's growing lines comes through here, and all but the last few are as they were, so the
    // points are compared a run at a time, which the library's compare does many bytes a step, and one by one only
    // within the run that differs. Neither loop starts when either list is empty, so no null reaches the compare.
    constexpr size_t Run = 8;
    const size_t common = std::min(points.size(), _points.size());
    const auto isAsBefore = [&](size_t first, size_t count) {
        return std::memcmp(points.data() + first, _points.data() + first, count * sizeof(Vec3)) == 0;
    };
    size_t same = from;
    while (same + Run <= common && isAsBefore(same, Run)) {
        same += Run;
    }
    while (same < common && isAsBefore(same, 1)) {
        ++same;
    }
    return same;
}

void LineRenderer::SetPointCount(int count) {
    if (count != PointCount()) {
        _points.resize(std::max(count, 0));
        Invalidate(_points.size());
    }
}

void LineRenderer::SetPoint(int index, Vec3 point) {
    if (SetAndRedraw(_points.at(index), point)) {
        Invalidate(index);
    }
}

void LineRenderer::Simplify(float tolerance) {
    engine::Simplify(_points, tolerance);
    Invalidate(0);
}

void LineRenderer::SetWidth(float width) {
    SetStartWidth(width);
    SetEndWidth(width);
}

void LineRenderer::Draw(DrawList& list) {
    if (_points.size() < 2 || Alpha() <= 0) {
        return;
    }
    Measure();
    const Viewpoint& view = list.View();
    const Node& node = GetNode();
    const float scale = _isWorldSpace ? 1 : LargestScale(node.WorldMatrix());
    const Vec3 center = _isWorldSpace ? _center : node.ToWorld(_center);
    if (!view.Sees(center, _radius * scale)) {
        return;
    }

    // Stepping a zoom calls into the maths library, and every line of a board is drawn at the same zoom each picture.
    if (const float pixelsPerUnit = view.PixelsPerUnitAt(center); pixelsPerUnit != _zoom.PixelsPerUnit) {
        _zoom = {pixelsPerUnit, ZoomStep(pixelsPerUnit)};
    }
    const Circumstances now{view.Forward, _zoom.Step, _isWorldSpace ? 0 : node.WorldVersion()};
    if (std::exchange(_builtFor, now) != now) {
        std::vector<Vec3> placed;
        for (size_t i = 0; !_isWorldSpace && i < _points.size(); ++i) {
            placed.push_back(node.ToWorld(_points[i]));
        }
        const StrokeStyle style{_startWidth * scale, _endWidth * scale, _hasRoundCaps, &_gradient};
        const size_t unchanged = _isWorldSpace ? _builtPointsKept : 0;
        _builtPointsKept = _isWorldSpace ? _points.size() : 0;
        _stroke.Build(_isWorldSpace ? _points : placed, style, view, now.PixelsPerUnit, unchanged);
    }
    list.DrawStroke(_stroke, _material, Tint(), _gradient);
}

Vec3 LineRenderer::SortingPosition() const {
    return _isWorldSpace && !_points.empty() ? _points.back() : Renderer::SortingPosition();
}

size_t LineRenderer::BatchKey() const {
    return BatchKeyFor(Shading::Line, _material.Texture);
}

void LineRenderer::Invalidate() {
    _isMeasured = false;
    _builtFor = {};
    Engine::RequestRedraw();
}

void LineRenderer::Invalidate(size_t first) {
    ++_pointsRevision;
    _boundsKnown = std::min(_boundsKnown, first);
    _builtPointsKept = std::min(_builtPointsKept, first);
    Invalidate();
}

void LineRenderer::Measure() {
    if (!std::exchange(_isMeasured, true)) {
        _boundsThrough.resize(_points.size());
        // Carried along rather than read back, as the store of one point's bounds could change the last, as far as
        // the compiler knows.
        Bounds through = _boundsKnown > 0  ? _boundsThrough[_boundsKnown - 1]
                         : _points.empty() ? Bounds{}
                                           : Bounds{_points[0], _points[0]};
        // Walked by pointer, as a checked index costs as much as the bounds themselves.
        Bounds* known = _boundsThrough.data() + _boundsKnown;
        for (const Vec3& point : std::span(_points).subspan(_boundsKnown)) {
            through = {glm::min(through.Min, point), glm::max(through.Max, point)};
            *known++ = through;
        }
        _boundsKnown = _points.size();
        const Bounds bounds = _points.empty() ? Bounds{} : _boundsThrough.back();
        _center = bounds.Center();
        _radius = glm::length(bounds.Size()) / 2 + std::max(_startWidth, _endWidth);
    }
}

} // namespace engine
