#pragma once

#include "puzzle/Puzzle.h"

namespace puzzle {

/// The board as the touch input sees it.
class IArrowSelectionHandler {
public:
    virtual ~IArrowSelectionHandler() = default;

    /// A tap has met the board at this world point.
    virtual void OnArrowSelectionAttempt(Vec3 position) = 0;
};

} // namespace puzzle
