/*
 * Projects world points to pixels and culls spheres, using single rows of the view projection
 * matrix.
 */
#include "engine/render/Viewpoint.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float NearestDepth = 1e-3f;

/// One row of the matrix times the point.
float Project(const Mat4& matrix, int row, Vec3 point) {
    return matrix[0][row] * point.x + matrix[1][row] * point.y + matrix[2][row] * point.z + matrix[3][row];
}

} // namespace

float Viewpoint::PixelsPerUnitAt(Vec3 world) const {
    // Row 3 gives the depth. The floor keeps points at or behind the camera from dividing by zero
    // or flipping sign.
    return Perspective ? PixelsPerUnit / std::max(Project(ViewProjection, 3, world), NearestDepth) : PixelsPerUnit;
}

Vec2 Viewpoint::ToScreen(Vec3 world) const {
    Vec2 clip(Project(ViewProjection, 0, world), Project(ViewProjection, 1, world));
    if (Perspective) {
        clip /= std::max(Project(ViewProjection, 3, world), NearestDepth);
    }
    return (clip + 1.0f) * 0.5f * ScreenSize;
}

bool Viewpoint::Sees(Vec3 center, float radius) const {
    if (Perspective) {
        return true;
    }
    // Doubled because clip space spans two units: with 800 pixels, radius 2 and 10 pixels a unit,
    // reach is 42, so centres up to 421 pixels from the middle pass.
    const float reach = 2 * (radius * PixelsPerUnit + 1);
    return std::abs(Project(ViewProjection, 0, center)) * ScreenSize.x <= ScreenSize.x + reach &&
           std::abs(Project(ViewProjection, 1, center)) * ScreenSize.y <= ScreenSize.y + reach;
}

} // namespace engine
