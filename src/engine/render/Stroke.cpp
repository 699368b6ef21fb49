#include "engine/render/Stroke.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Of a run of points less than a pixel apart, one is kept every so many pixels.
constexpr float DetailPixels = 2.5f;
/// A mitre may stand in for a round join while it sticks out less than this many pixels.
constexpr float MitreErrorPixels = 0.2f;
constexpr float FringePixels = 0.6f;

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

} // namespace

void Stroke::Build(std::span<const Vec3> worldPoints, const StrokeStyle& style, const Viewpoint& view,
                   float pixelsPerUnit) {
    _corners.clear();
    _indices.clear();
    _right = view.Right;
    _up = view.Up;
    _fringe = FringePixels / pixelsPerUnit;

    // Scratch space only: nothing is kept in it between calls.
    static std::vector<Joint> spine;
    TraceSpine(worldPoints, spine);
    if (spine.size() < 2) {
        return;
    }
    if (style.Colors) {
        SplitAtStops(*style.Colors, spine);
    }
    for (Joint& joint : spine) {
        joint.HalfWidth = std::max(glm::mix(style.StartWidth, style.EndWidth, joint.Along), 0.0f) / 2;
    }

    const auto squareRung = [&](const Joint& joint, Vec2 direction) {
        return AddRung(joint, LeftOf(direction), -LeftOf(direction));
    };
    Rung rung = squareRung(spine.front(), spine.front().Direction);
    if (style.RoundCaps) {
        Connect(AddCap(spine.front(), spine.front().Direction, -1), rung);
    }
    for (size_t i = 1; i + 1 < spine.size(); ++i) {
        rung = AddJoin(rung, spine[i - 1], spine[i]);
    }
    const Vec2 lastDirection = spine[spine.size() - 2].Direction;
    const Rung last = squareRung(spine.back(), lastDirection);
    Connect(rung, last);
    if (style.RoundCaps) {
        Connect(last, AddCap(spine.back(), lastDirection, 1));
    }
}

void Stroke::TraceSpine(std::span<const Vec3> points, std::vector<Joint>& spine) const {
    const float pixel = _fringe / FringePixels;
    const auto isShorter = [&](Vec3 step, float pixels) {
        return glm::dot(step, step) < pixel * pixel * pixels * pixels;
    };
    const auto isWithinFineRun = [&](size_t i) {
        return i + 1 < points.size() && isShorter(points[i] - points[i - 1], 1) &&
               isShorter(points[i + 1] - points[i], 1);
    };
    spine.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        if (spine.empty()) {
            spine.push_back({points[i]});
            continue;
        }
        // The ends of a long side are always kept, so that straight lines stay straight.
        Joint& last = spine.back();
        const Vec3 step = points[i] - last.Position;
        if (isShorter(step, DetailPixels) && isWithinFineRun(i)) {
            continue;
        }
        const Vec2 seen(glm::dot(step, _right), glm::dot(step, _up));
        const float length = glm::length(seen);
        if (length > _fringe * 0.01f) {
            last.Direction = seen / length;
            last.Length = length;
            spine.push_back({points[i], last.Along + length});
        }
    }
    if (spine.size() > 1) {
        const float total = spine.back().Along;
        for (Joint& joint : spine) {
            joint.Along /= total;
        }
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
            const Joint middle{glm::mix(before.Position, after->Position, t), stop.Time, 0, before.Direction,
                               before.Length * (1 - t)};
            before.Length *= t;
            spine.insert(after, middle);
        }
    }
}

Stroke::Rung Stroke::AddCap(const Joint& joint, Vec2 direction, float side) {
    const Vec2 tip = direction * side;
    return {AddCorner(joint, tip + LeftOf(direction), {1, 1}), AddCorner(joint, tip - LeftOf(direction), {1, -1})};
}

Stroke::Rung Stroke::AddJoin(Rung previous, const Joint& before, const Joint& joint) {
    const Vec2 leftIn = LeftOf(before.Direction);
    const Vec2 leftOut = LeftOf(joint.Direction);
    const float cosine = glm::dot(before.Direction, joint.Direction);
    const Vec2 mitre = (leftIn + leftOut) / std::max(1 + cosine, 1e-3f);
    const float stretch = glm::length(mitre);

    if (cosine > 0.5f && joint.HalfWidth * (stretch - 1) < _fringe / FringePixels * MitreErrorPixels) {
        const Rung rung = AddRung(joint, mitre, -mitre);
        Connect(previous, rung);
        return rung;
    }

    // The inner sides meet at the mitre when there is room, so that nothing is painted twice.
    const float sine = glm::dot(leftIn, joint.Direction);
    const bool turnsLeft = sine > 0;
    const bool meets =
        cosine > -0.9f && Reach(joint) * std::abs(sine) / (1 + cosine) <= std::min(before.Length, joint.Length);
    const auto rungFor = [&](Vec2 left) {
        return AddRung(joint, meets && turnsLeft ? mitre : left, meets && !turnsLeft ? -mitre : -left);
    };
    const Rung in = rungFor(leftIn);
    const Rung out = rungFor(leftOut);
    Connect(previous, in);
    if (meets) {
        const uint32_t center = AddCorner(joint, {0, 0}, {0, 0});
        AddTriangle(in.Left, in.Right, center);
        AddTriangle(out.Left, out.Right, center);
    }
    const float turn = std::acos(std::clamp(cosine, -1.0f, 1.0f));
    AddFan(joint, turnsLeft ? -leftIn : leftIn, turnsLeft ? turn : -turn);
    return out;
}

void Stroke::AddFan(const Joint& joint, Vec2 outward, float turn) {
    const uint32_t center = AddCorner(joint, {0, 0}, {0, 0});
    const auto addSpoke = [&](float fraction, float length) {
        const Vec2 offset = Vec2(std::sin(turn * fraction), std::cos(turn * fraction)) * length;
        return AddCorner(joint, outward * offset.y + LeftOf(outward) * offset.x, offset);
    };
    // The two middle spokes end where the arc's tangents cross, so the fan holds the whole arc.
    const float beyond = 1 / std::cos(turn / 4);
    const uint32_t spokes[] = {addSpoke(0, 1), addSpoke(0.25f, beyond), addSpoke(0.75f, beyond), addSpoke(1, 1)};
    for (int i = 0; i < 3; ++i) {
        AddTriangle(center, spokes[i], spokes[i + 1]);
    }
}

Stroke::Rung Stroke::AddRung(const Joint& joint, Vec2 left, Vec2 right) {
    return {AddCorner(joint, left, {0, 1}), AddCorner(joint, right, {0, -1})};
}

uint32_t Stroke::AddCorner(const Joint& joint, Vec2 shift, Vec2 offset) {
    const float reach = Reach(joint);
    _corners.push_back(
        {joint.Position + (_right * shift.x + _up * shift.y) * reach, offset * reach, joint.HalfWidth, joint.Along});
    return static_cast<uint32_t>(_corners.size() - 1);
}

void Stroke::Connect(Rung from, Rung to) {
    AddTriangle(from.Left, from.Right, to.Left);
    AddTriangle(to.Left, from.Right, to.Right);
}

void Stroke::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
}

} // namespace engine
