#pragma once

#include "puzzle/Puzzle.h"

namespace engine {
class Camera;
}

/// Tests of whether a point of the board is on screen.
namespace puzzle::CameraUtility {

/// Whether the point lies at least these world distances inside the edges of an orthographic camera
/// that looks straight down. Any other camera is warned about and answers false.
bool IsInCameraViewportGivenAbsoluteOffset(const Camera* camera, Vec3 point, float left, float right, float bottom,
                                           float top);
bool IsInCameraViewportGivenAbsoluteOffset(const Camera* camera, Vec3 point, Vec2 offset);
/// Whether the point lies in front of the camera, at least these shares of the view inside its edges.
bool IsInCameraViewportGivenNormalizedOffset(const Camera* camera, Vec3 point, Vec2 offset);

} // namespace puzzle::CameraUtility
