#pragma once

#include "engine/render/Mesh.h"

#include <span>

/// Ready-made meshes, centred on the origin, with y as their axis.
namespace engine::shapes {

/// Flat on x and z, facing up.
Mesh Plane(Vec2 size);
Mesh Box(Vec3 size, float bevel = 0);
Mesh Sphere(float radius, int sides = 40);
Mesh Cylinder(float radius, float height, int sides = 40);
/// Points up.
Mesh Cone(float radius, float height, int sides = 40);
/// A profile of (radius, y) points, from the bottom up, spun round the axis.
Mesh Lathe(std::span<const Vec2> profile, int sides = 40);
/// An outline of (x, z) points, which may be concave and run either way round, made this tall.
/// The bevel rounds the top edge, and must be less than the outline's tightest outward curve.
Mesh Extrusion(std::span<const Vec2> outline, float height, float bevel = 0);

/// The outline with each corner replaced by a curve that starts this far from it.
std::vector<Vec2> RoundCorners(std::span<const Vec2> outline, float reach, int steps = 6);

} // namespace engine::shapes
