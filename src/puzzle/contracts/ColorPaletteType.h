#pragma once

#include "engine/core/Enum.h"

namespace puzzle {

/// The palette that the theme system announces when colour mode is switched.
NAMED_ENUM(ColorPaletteType, Cp1, Cp2);

} // namespace puzzle
