#pragma once

#include "engine/core/Enum.h"

namespace puzzle {

/// Which of its kind's two sounds an arrow body asks for.
NAMED_ENUM(ArrowSoundTypes, Move, WrongMove);

} // namespace puzzle
