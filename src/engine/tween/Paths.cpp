/*
 * Moves nodes along paths and in hops by driving their position property. Both tracks get the
 * start value in Plan and combine it with the given points into fixed geometry, from which At then
 * works out each value. A path is walked by arc length, so the speed does not depend on how far
 * apart its points are.
 */
#include "engine/scene/Node.h"
#include "engine/tween/PropertyTrack.h"
#include "engine/tween/Spline.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {
namespace {

/// The curve through `points` as a fine polyline.
std::vector<Vec3> Smooth(const std::vector<Vec3>& points) {
    constexpr int Steps = 24;
    std::vector<Vec3> curve{points.front()};
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3& from = points[i];
        const Vec3& to = points[i + 1];
        // The curve needs a neighbour on each side; at the ends one is made by mirroring, so 0
        // then 3 gives -3 before.
        const Vec3 before = i > 0 ? points[i - 1] : 2.0f * from - to;
        const Vec3 after = i + 2 < points.size() ? points[i + 2] : 2.0f * to - from;
        for (int step = 1; step < Steps; ++step) {
            curve.push_back(CatmullRomPoint(before, from, to, after, static_cast<float>(step) / Steps));
        }
        curve.push_back(to);
    }
    return curve;
}

class PathTrack final : public PropertyTrack {
public:
    PathTrack(Property property, std::vector<Vec3> points, float seconds, PathType type)
        : PropertyTrack(std::move(property), seconds), _points(std::move(points)), _type(type) {}

private:
    void Plan(const Value& start) override {
        // Changes the points in place, so a second run would shift a relative path again.
        for (Vec3& point : _points) {
            point += IsRelative() ? start.AsVec3() : Vec3(0);
        }
        // The path must begin at the start value; a first point already there is not doubled.
        if (_points.empty() || !Approximately(_points.front(), start.AsVec3())) {
            _points.insert(_points.begin(), start.AsVec3());
        }
        if (_type == PathType::CatmullRom) {
            _points = Smooth(_points);
        }
        _distances = {0};
        for (std::size_t i = 1; i < _points.size(); ++i) {
            _distances.push_back(_distances.back() + glm::distance(_points[i - 1], _points[i]));
        }
    }

    /// An overshooting ease waits at the end rather than leave the path.
    Value At(double progress) const override {
        const float distance = Clamp01(Eased(progress)) * _distances.back();
        // The first point farther than `distance`. As the first distance is 0, `next` is at least
        // 1. With distances 0, 3, 7 and 3.5 covered it is 2, and the result lies an eighth of the
        // way along that leg.
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(_distances, distance) - _distances.begin());
        if (next == _points.size()) {
            return _points.back();
        }
        return Lerp(_points[next - 1], _points[next], InverseLerp(_distances[next - 1], _distances[next], distance));
    }

    std::vector<Vec3> _points;
    /// Along the path to each point.
    std::vector<float> _distances;
    PathType _type;
};

class JumpTrack final : public PropertyTrack {
public:
    JumpTrack(Property property, Vec3 end, float height, int jumps, float seconds)
        : PropertyTrack(std::move(property), seconds), _end(end), _height(height), _jumps(std::max(jumps, 1)) {
        // Gives each hop the same time; an out-quad would stretch the later ones.
        Options.Ease = Ease::Linear;
    }

private:
    void Plan(const Value& start) override {
        _start = start;
        _end = IsRelative() ? start.Plus(_end) : _end;
    }

    Value At(double progress) const override {
        const double along = Eased(progress);
        // The place within the current hop. With 2 jumps, a quarter of the way gives 0.5, the top;
        // the very end gives 0, so the last hop lands.
        const double inArc = std::fmod(std::clamp(along, 0.0, 1.0) * _jumps, 1.0);
        // The product of the two shares peaks at a quarter, hence the factor 4 to reach the full
        // height.
        return Value::Mix(_start, _end, along).Plus(axis::Up, 4 * _height * inArc * (1 - inArc));
    }

    Value _start;
    Value _end;
    double _height;
    int _jumps;
};

} // namespace

Tween Path(Ref<Node> node, std::vector<Vec3> points, float seconds, PathType type) {
    return Start<PathTrack>(property::Position(*node), std::move(points), seconds, type);
}

Tween LocalPath(Ref<Node> node, std::vector<Vec3> points, float seconds, PathType type) {
    return Start<PathTrack>(property::LocalPosition(*node), std::move(points), seconds, type);
}

Tween Jump(Ref<Node> node, Vec3 to, float height, int jumps, float seconds) {
    return Start<JumpTrack>(property::Position(*node), to, height, jumps, seconds);
}

Tween LocalJump(Ref<Node> node, Vec3 to, float height, int jumps, float seconds) {
    return Start<JumpTrack>(property::LocalPosition(*node), to, height, jumps, seconds);
}

} // namespace engine::tween
