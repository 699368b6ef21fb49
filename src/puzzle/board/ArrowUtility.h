#pragma once

#include "puzzle/board/GridUtility.h"
#include "puzzle/contracts/ArrowDirection.h"

/// Converts between headings, steps and angles.
namespace puzzle::ArrowUtility {

/// The direction of a step of about one cell. Anything that is not right, left or up counts as down.
Direction GetDirection(Vec3 delta);
ArrowDirection GetArrowDirection(Vec3 delta);
/// The heading of a one-cell step. Anything that is not right, up or down counts as left.
ArrowDirection GetArrowDirection(Cell direction);
/// Throws for `Direction::Undefined`.
ArrowDirection ToArrowDirection(Direction direction);
Direction GetOppositeDirection(Direction direction);
/// The yaw of an arrow's head, in degrees.
int GetHeadRotation(ArrowDirection arrowDirection);
Cell GetStepDelta(ArrowDirection arrowDirection);

} // namespace puzzle::ArrowUtility
