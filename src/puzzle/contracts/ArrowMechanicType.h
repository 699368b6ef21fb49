#pragma once

#include "engine/core/Enum.h"

namespace puzzle {

/// The kind of an arrow, which decides the rules it follows.
NAMED_ENUM(ArrowMechanicType, Simple, Twin, Bidirectional, Bomb, Golden);

} // namespace puzzle
