#pragma once

#include "engine/core/Enum.h"

namespace velkit {

/// Why a revive is offered.
NAMED_ENUM(ReviveType, OutOfTime, OutOfStars, OutOfMoves, Debugger = 101, BombDepleted = 102);

/// How a revive was paid for. `Coins` also stands for a purchase from the offers.
NAMED_ENUM(ReviveSelection, Rv, Coins, Free);

} // namespace velkit
