#pragma once

#include "engine/core/Enum.h"

namespace puzzle {

/// The heading of an arrow. `Right` is +x on the board and `Up` is +z.
NAMED_ENUM(ArrowDirection, Left, Right, Up, Down);

/// The direction of a step into or out of a tunnel; a cell that is no open end has none.
NAMED_ENUM(Direction, Undefined, Left, Right, Up, Down);

} // namespace puzzle
