#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// The model of the celebration screen.
struct LevelCompleteCelebrationViewData {
    /// Runs when the screen hides.
    Action OnHide;
};

} // namespace velkit
