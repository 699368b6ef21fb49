#pragma once

#include "puzzle/Puzzle.h"

#include <vector>

namespace puzzle {

/// The stroke of one eraser over an arrow.
struct ArrowErasingData {
    /// Seconds the stroke takes.
    float EraseDuration = 0.0f;
    std::vector<Vec3> PathPoints;
    /// The body id that the booster reports back once this eraser is in place.
    int ArrowId = -1;
};

} // namespace puzzle
