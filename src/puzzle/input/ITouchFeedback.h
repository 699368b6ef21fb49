#pragma once

#include "puzzle/Puzzle.h"

namespace puzzle {

/// Shows where a tap landed.
class ITouchFeedback {
public:
    virtual ~ITouchFeedback() = default;

    virtual void ShowFeedback(Vec2 screenPosition) = 0;
};

} // namespace puzzle
