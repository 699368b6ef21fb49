#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// The model of `Views::PrelevelPowerUps`.
struct StreakViewModel {
    /// -1 for none.
    int StreakTierIndex = -1;
    int StreakCount = 0;
    int MaxRequiredWins = 0;
    /// Lets the level start.
    Action OnHidden;
};

} // namespace velkit
