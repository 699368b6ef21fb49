/*
 * Tests a board point against the view, either in world units from the camera's position and size
 * or in shares of the view through its projection.
 */
#include "puzzle/render/camera/CameraUtility.h"

#include "engine/render/Camera.h"

namespace puzzle::CameraUtility {

bool IsInCameraViewportGivenAbsoluteOffset(const Camera* camera, Vec3 point, float left, float right, float bottom,
                                           float top) {
    if (!camera || !camera->IsOrthographic()) {
        Log::Warning("Camera is null or not orthographic!");
        return false;
    }
    const Vec3 position = camera->GetNode().Position();
    // The orthographic size is half the view's height: size 5 at aspect 0.5 sees 5 by 10 units.
    const Vec2 size = Vec2{camera->Aspect(), 1.0f} * (2.0f * camera->OrthographicSize());
    const Rect view = Rect::FromCenter({position.x, position.z}, size);
    return Rect{view.Min + Vec2{left, bottom}, view.Max - Vec2{right, top}}.Contains({point.x, point.z});
}

bool IsInCameraViewportGivenAbsoluteOffset(const Camera* camera, Vec3 point, Vec2 offset) {
    return IsInCameraViewportGivenAbsoluteOffset(camera, point, offset.x, offset.x, offset.y, offset.y);
}

bool IsInCameraViewportGivenNormalizedOffset(const Camera* camera, Vec3 point, Vec2 offset) {
    if (!camera) {
        return false;
    }
    const Vec3 seen = camera->WorldToViewport(point);
    // A point behind a perspective camera can still project into the view, hence the depth test.
    // An offset of 0.1 accepts 0.1 to 0.9.
    return seen.z > 0.0f && Rect{offset, Vec2(1.0f) - offset}.Contains(Vec2(seen));
}

} // namespace puzzle::CameraUtility
