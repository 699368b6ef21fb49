#pragma once

#include "engine/core/Enum.h"

namespace puzzle {

/// An add-on that a power-up gives to an arrow already on the board.
NAMED_ENUM(ArrowBehaviour, None, Zap);

} // namespace puzzle
