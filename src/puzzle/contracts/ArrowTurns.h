#pragma once

#include "puzzle/Puzzle.h"

#include <deque>

namespace puzzle {

/// One bend that a tunnel forces on an arrow's way out.
struct ArrowTurns {
    /// The centre of the cell where the way bends, at the arrows' height.
    Vec3 TurnPosition{};
    /// The unit step after the bend.
    Vec3 NewDirection{};
    int TunnelId = -1;
    /// Counts the bends inside one tunnel from 0.
    int TurnIndex = 0;
};

/// The bends of a way out, the nearest first.
using ArrowTurnQueue = std::deque<ArrowTurns>;

} // namespace puzzle
