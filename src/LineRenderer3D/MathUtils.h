#pragma once

#include "engine/core/Math.h"

/// Tubes along polylines. Knows nothing of the game.
namespace Ostrel::LineRenderer3D {

using namespace engine;

namespace MathUtils {

/// A unit vector at right angles to `vec`.
Vec3 GetOrthogonal(Vec3 vec);
/// A point of a cubic Bézier curve.
Vec3 CalculateBezier(Vec3 startPos, Vec3 startPosHandle, Vec3 endPos, Vec3 endPosHandle, float t);

} // namespace MathUtils
} // namespace Ostrel::LineRenderer3D
