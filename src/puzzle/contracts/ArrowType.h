#pragma once

#include "engine/core/Enum.h"

namespace puzzle {

/// How an arrow's body is drawn: as a flat line or as a pipe.
NAMED_ENUM(ArrowType, Simple, ThreeD);

} // namespace puzzle
