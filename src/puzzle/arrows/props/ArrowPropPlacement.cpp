/*
 * Turns a prop's configured spot into a position, and if asked a rotation, for its parent node: it
 * walks along the line, then offsets the point in a frame of side, up and along.
 */
#include "puzzle/arrows/props/ArrowPropPlacement.h"

#include "puzzle/arrows/body/ArrowGeometry.h"

namespace puzzle {

void PlaceProp(Node& parent, const ArrowPropConfig& config, std::span<const Vec3> line, float length) {
    // Normalized counts from the head: 0.25 on a length of 8 is 2 from there. Absolute distances
    // are held between 0 and the length.
    const float distance = config.PositionMode == ArrowPropPositionMode::Normalized
                               ? Clamp01(config.NormalizedPosition) * length
                               : Clamp(config.AbsoluteDistance, 0.0f, length);
    const bool fromTail = config.PositionMode == ArrowPropPositionMode::AbsoluteFromTail;
    const auto [point, direction] = ArrowGeometry::Walk(line, distance, fromTail);

    const Vec3 along = direction == Vec3(0) ? axis::Forward : direction;
    const Vec3 side = Normalized(glm::cross(along, axis::Up));
    const Vec3 up = Normalized(glm::cross(side, along));
    parent.SetPosition(point + side * config.Offset.x + up * config.Offset.y + along * config.Offset.z);

    if (config.AlignToArrow) {
        // Opposite directions share a yaw, so that the prop is never upside down.
        Vec3 angles = ToEuler(LookRotation(along, up) * FromEuler(config.RotationOffset));
        // 270 becomes 90, while exactly 180 is kept.
        if (angles.y > 180) {
            angles.y -= 180;
        }
        parent.SetEuler(angles);
    }
}

} // namespace puzzle
