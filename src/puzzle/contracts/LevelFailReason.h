#pragma once

#include "engine/core/Enum.h"

namespace puzzle {

/// Why the puzzle fails a level.
NAMED_ENUM(LevelFailReason, OutOfStars, BombDepleted);

} // namespace puzzle
