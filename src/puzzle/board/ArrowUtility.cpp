/*
 * Maps steps, headings and head angles onto one another through stateless lookups. A world-space
 * step is first sorted into a `Direction` with some tolerance, then narrowed to an
 * `ArrowDirection`, which has no undefined value. A cell step is matched against the same table
 * that turns headings into steps, so the two conversions cannot drift apart.
 */
#include "puzzle/board/ArrowUtility.h"

namespace puzzle::ArrowUtility {
namespace {

// Slightly under one, so that a step that arithmetic has left at 0.95 still counts as a full cell.
constexpr float WholeStep = 0.9f;

[[noreturn]] void ThrowUnknownDirection() {
    throw engine::ArgumentError("direction: Unable to convert into arrow direction");
}

} // namespace

Direction GetDirection(Vec3 delta) {
    // The x axis is tested first, so (1, 0, 1) gives Right; z decides only when x is short of a
    // step both ways.
    if (delta.x >= WholeStep) {
        return Direction::Right;
    }
    if (delta.x <= -WholeStep) {
        return Direction::Left;
    }
    return delta.z >= WholeStep ? Direction::Up : Direction::Down;
}

ArrowDirection GetArrowDirection(Vec3 delta) {
    return ToArrowDirection(GetDirection(delta));
}

ArrowDirection GetArrowDirection(Cell direction) {
    for (const ArrowDirection heading : {ArrowDirection::Right, ArrowDirection::Up, ArrowDirection::Down}) {
        if (direction == GetStepDelta(heading)) {
            return heading;
        }
    }
    return ArrowDirection::Left;
}

ArrowDirection ToArrowDirection(Direction direction) {
    switch (direction) {
    case Direction::Left:
        return ArrowDirection::Left;
    case Direction::Right:
        return ArrowDirection::Right;
    case Direction::Up:
        return ArrowDirection::Up;
    case Direction::Down:
        return ArrowDirection::Down;
    case Direction::Undefined:
        break;
    }
    // The helper is `[[noreturn]]`, so this path needs no return value.
    ThrowUnknownDirection();
}

Direction GetOppositeDirection(Direction direction) {
    switch (direction) {
    // Undefined is its own opposite here, whereas `ToArrowDirection` throws for it.
    case Direction::Undefined:
        return Direction::Undefined;
    case Direction::Left:
        return Direction::Right;
    case Direction::Right:
        return Direction::Left;
    case Direction::Up:
        return Direction::Down;
    case Direction::Down:
        return Direction::Up;
    }
    ThrowUnknownDirection();
}

int GetHeadRotation(ArrowDirection arrowDirection) {
    switch (arrowDirection) {
    case ArrowDirection::Left:
        return 90;
    case ArrowDirection::Right:
        return -90;
    case ArrowDirection::Up:
        return 180;
    case ArrowDirection::Down:
        break;
    }
    return 0;
}

Cell GetStepDelta(ArrowDirection arrowDirection) {
    switch (arrowDirection) {
    case ArrowDirection::Left:
        return {-1, 0};
    case ArrowDirection::Right:
        return {1, 0};
    case ArrowDirection::Up:
        return {0, 1};
    case ArrowDirection::Down:
        return {0, -1};
    }
    return {};
}

} // namespace puzzle::ArrowUtility
