#pragma once

#include "puzzle/Puzzle.h"

namespace puzzle {

/// Marks a node that is in a scene only for debugging.
class QuivanDebugger : public Component {};

} // namespace puzzle
