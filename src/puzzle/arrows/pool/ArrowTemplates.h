#pragma once

#include "puzzle/Puzzle.h"

// What the arrow pools are filled with. Sizes are in cells.
namespace puzzle {

class Arrow;
class BaseArrow;

Arrow& BuildFlatBody(Node& parent);
Arrow& BuildPipeBody(Node& parent);

BaseArrow& BuildSimpleArrow(Node& parent);
BaseArrow& BuildTwinArrow(Node& parent);
BaseArrow& BuildBidirectionalArrow(Node& parent);
BaseArrow& BuildBombArrow(Node& parent);
BaseArrow& BuildGoldenArrow(Node& parent);

} // namespace puzzle
