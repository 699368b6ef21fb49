#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger during one frame. Positions are screen pixels from the bottom left corner.
struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{0, 0};
    /// Movement since the previous frame.
    Vec2 Delta{0, 0};
    /// One of the two fingers that the mouse wheel pretends to pinch with.
    bool FromWheel = false;

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

} // namespace engine
