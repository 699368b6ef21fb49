#pragma once

#include "engine/core/Math.h"

namespace engine {

/// How one camera sees the world during one frame.
struct Viewpoint {
    Mat4 ViewProjection{1};
    Vec3 Right{1, 0, 0};
    Vec3 Up{0, 1, 0};
    Vec3 Forward{0, 0, 1};
    Vec2 ScreenSize{1, 1};
    /// Screen pixels to a world unit; with perspective, at a depth of one unit.
    float PixelsPerUnit = 1;
    bool Perspective = false;

    float PixelsPerUnitAt(Vec3 world) const;
    Vec2 ToScreen(Vec3 world) const;
    /// Whether any of a sphere may be on screen.
    bool Sees(Vec3 center, float radius) const;
};

} // namespace engine
