#pragma once

#include "engine/core/Enum.h"

namespace puzzle {

/// What an arrow body is doing, which also selects its colour. `WrongMoveBlink`, `Hit` and `Exit` only
/// select colours; a body is never in them.
NAMED_ENUM(ArrowState, Normal, WrongMove, WrongMoveBlink, Hint, Spawning, Eraser, Wand, Hit, Exit, Ashes);

/// `Backward` is the way home from a bump.
NAMED_ENUM(ArrowMovementState, Idle, Forward, Backward);

/// The end from which a body is erased.
NAMED_ENUM(ArrowErasingPoint, Head, Tail);

} // namespace puzzle
