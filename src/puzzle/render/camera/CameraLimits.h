#pragma once

#include "puzzle/Puzzle.h"

namespace velkit {
struct CameraConfig;
}

namespace puzzle {

/// How far the board camera may pan and zoom in one level.
struct CameraLimits {
    /// The position and size at which the whole board is framed.
    Vec3 FramedPosition;
    float FramedSize = 1.0f;
    /// How far the camera may go from the framed position, along x and z.
    Vec2 PanningRange;
    float SmallestSize = 1.0f;
    /// Never below the smallest: settings that leave no range give one fixed size.
    float LargestSize = 1.0f;

    static CameraLimits For(const CameraConfig& config, Vec3 framedPosition, float framedSize, Vec2 boardSize);

    Vec3 ClampPosition(Vec3 position) const;
    /// Pulls a position outside the range most of the way back, like a rubber band.
    Vec3 Resist(Vec3 position, float elasticity) const;
    /// 1 when fully zoomed in, 0 when fully zoomed out.
    float ZoomedIn(float size) const { return 1.0f - InverseLerp(SmallestSize, LargestSize, size); }
};

} // namespace puzzle
