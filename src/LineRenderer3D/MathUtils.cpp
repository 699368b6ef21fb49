#include "LineRenderer3D/MathUtils.h"

namespace Ostrel::LineRenderer3D::MathUtils {

Vec3 GetOrthogonal(Vec3 vec) {
    // Both candidates are orthogonal to the vector, and they are never both zero.
    const Vec3 first = Normalized(Vec3(vec.z, vec.z, -vec.x - vec.y));
    return first != Vec3(0) ? first : Normalized(Vec3(-vec.y - vec.z, vec.x, vec.x));
}

Vec3 CalculateBezier(Vec3 startPos, Vec3 startPosHandle, Vec3 endPos, Vec3 endPosHandle, float t) {
    const float u = 1 - t;
    return u * u * u * startPos + 3 * u * u * t * startPosHandle + 3 * u * t * t * endPosHandle + t * t * t * endPos;
}

} // namespace Ostrel::LineRenderer3D::MathUtils
