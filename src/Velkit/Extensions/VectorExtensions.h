#pragma once

#include "Velkit/Kit.h"

#include <span>

namespace velkit {

namespace Vector2Extensions {

/// The first of equally near points; 0 when there are none.
int GetIndexOfClosestPoint(std::span<const Vec2> collection, Vec2 point);

} // namespace Vector2Extensions

namespace Vector3Extensions {

/// An axis-aligned box.
struct Box {
    Vec3 Center;
    /// Half the size.
    Vec3 Extents;
};

Vec2 XZ(Vec3 v);
Vec3 SetX(Vec3 v, float x);
Vec3 SetY(Vec3 v, float y);
Vec3 SetZ(Vec3 v, float z);
Vec3 Abs(Vec3 v);
/// The largest absolute component.
float Max(Vec3 v);

/// Of no points, an empty box at the origin.
Box GetBounds(std::span<const Vec3> positions);
Vec3 GetCenter(std::span<const Vec3> positions);
/// Of the polyline through the points. Throws when there are none.
float GetTotalLength(std::span<const Vec3> collection);

} // namespace Vector3Extensions
} // namespace velkit
