#pragma once

#include "Velkit/Gameplay/IGameplayView.h"
#include "puzzle/Puzzle.h"

namespace puzzle {

/// The in-game HUD, or null in a game that has none.
IGameplayView* FindGameplayView();

} // namespace puzzle
