#pragma once

#include "Velkit/Kit.h"

namespace velkit {

namespace CatmullRomSpline {

/// The segment from `p1` to `p2`, between the neighbours `p0` and `p3`.
Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

} // namespace CatmullRomSpline

namespace BezierCurves {

Vec3 CalculateQuadraticBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t);
Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

} // namespace BezierCurves

namespace Utility {

/// Twenty points of a cubic curve, from `spawnPoint` to just short of `endPoint`.
std::vector<Vec3> CalculateTrajectoryPoints(Vec3 spawnPoint, Vec3 spawnControlPoint, Vec3 endPoint,
                                            Vec3 endControlPoint);

/// The point of the game world, 50 units before its camera, that lies behind a point of the interface.
Vec3 ConvertUIPositionToWorldPosition(Vec3 uiTargetPosition);

} // namespace Utility
} // namespace velkit
