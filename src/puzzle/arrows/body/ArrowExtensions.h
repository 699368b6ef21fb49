#pragma once

#include "puzzle/Puzzle.h"
#include "puzzle/contracts/ArrowDirection.h"
#include "puzzle/contracts/ArrowState.h"

namespace puzzle {

class Arrow;

namespace ArrowExtensions {

/// The point `exitTargetOffset` beyond the board's edge that lies straight ahead of `from`.
Vec3 GetExitTargetPosition(Vec3 from, ArrowDirection direction, int rows, int columns, int exitTargetOffset);
/// The same, from a body's head. No body gives the origin.
Vec3 GetExitTargetPosition(const Arrow* arrow, ArrowDirection direction, int rows, int columns, int exitTargetOffset);

inline bool IsHorizontal(ArrowDirection arrowDirection) {
    return arrowDirection == ArrowDirection::Left || arrowDirection == ArrowDirection::Right;
}

inline bool IsHead(ArrowErasingPoint erasingPoint) {
    return erasingPoint == ArrowErasingPoint::Head;
}

} // namespace ArrowExtensions
} // namespace puzzle
