#pragma once

#include "puzzle/Puzzle.h"

namespace puzzle {

class QuivarnController;

/// Fills the puzzle's game scene: its cameras, the board, the arrows and the input.
void BuildQuivarnScene(Node& scene);

/// The controller in that scene, or null before the scene is loaded.
QuivarnController* FindQuivarnController();

} // namespace puzzle
