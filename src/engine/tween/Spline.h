#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The point at `t` of the uniform Catmull-Rom segment from `p1` to `p2`, between neighbours `p0` and `p3`.
inline Vec3 CatmullRomPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const Vec3 square = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    const Vec3 cube = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + square * (t * t) + cube * (t * t * t));
}

} // namespace engine
