#pragma once

#include "engine/core/Enum.h"

namespace puzzle {

/// What holds a cell of the board.
NAMED_ENUM(TileOccupant, None, Arrow, Tunnel);

} // namespace puzzle
