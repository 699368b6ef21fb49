/*
 * Aims a leaving body at a point past the board's edge: the coordinate along its direction is
 * replaced and the other two are kept, so it runs straight. Columns span x and rows z: with 5
 * columns and an offset of 3, Right gives x 8, Left x -3.
 */
#include "puzzle/arrows/body/ArrowExtensions.h"

#include "puzzle/arrows/body/Arrow.h"

namespace puzzle::ArrowExtensions {

Vec3 GetExitTargetPosition(Vec3 from, ArrowDirection direction, int rows, int columns, int exitTargetOffset) {
    switch (direction) {
    case ArrowDirection::Left:
        return {-exitTargetOffset, from.y, from.z};
    case ArrowDirection::Right:
        return {columns + exitTargetOffset, from.y, from.z};
    case ArrowDirection::Up:
        return {from.x, from.y, rows + exitTargetOffset};
    case ArrowDirection::Down:
        return {from.x, from.y, -exitTargetOffset};
    }
    return Vec3(1);
}

Vec3 GetExitTargetPosition(const Arrow* arrow, ArrowDirection direction, int rows, int columns, int exitTargetOffset) {
    return arrow ? GetExitTargetPosition(arrow->GetHeadPosition(), direction, rows, columns, exitTargetOffset)
                 : Vec3(0);
}

} // namespace puzzle::ArrowExtensions
