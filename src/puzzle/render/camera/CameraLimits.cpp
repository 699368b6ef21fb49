/*
 * Works out a level's pan and zoom range from the framed view, then holds positions to it, firmly
 * by clamping or softly by resisting.
 */
#include "puzzle/render/camera/CameraLimits.h"

#include "Velkit/GameCamera/CameraConfig.h"

#include <cmath>

namespace puzzle {

CameraLimits CameraLimits::For(const CameraConfig& config, Vec3 framedPosition, float framedSize, Vec2 boardSize) {
    float largest = framedSize + config.ZoomMaxOffset;
    if (config.UseFixZoomOut) {
        largest = config.FixMaxZoomOut;
    } else if (config.IsClampMaxZoom) {
        largest = std::min(largest, config.MaxZoom);
    }
    // Panning reaches half the board to each side: a board 10 wide allows 5 either way.
    return {framedPosition, framedSize, boardSize * 0.5f, config.MinZoom, std::max(largest, config.MinZoom)};
}

Vec3 CameraLimits::ClampPosition(Vec3 position) const {
    return {Clamp(position.x, FramedPosition.x - PanningRange.x, FramedPosition.x + PanningRange.x), position.y,
            Clamp(position.z, FramedPosition.z - PanningRange.y, FramedPosition.z + PanningRange.y)};
}

Vec3 CameraLimits::Resist(Vec3 position, float elasticity) const {
    const auto pull = [elasticity](float excess) {
        // Zero is answered first because `pow(0, 0)` is 1 and would shift a position within range.
        // The power takes the bare size, as a fractional power of a negative number is NaN.
        return excess == 0.0f ? 0.0f : std::copysign(std::pow(std::abs(excess), elasticity), excess);
    };
    const Vec3 excess = position - ClampPosition(position);
    return position - Vec3{pull(excess.x), 0.0f, pull(excess.z)};
}

} // namespace puzzle
