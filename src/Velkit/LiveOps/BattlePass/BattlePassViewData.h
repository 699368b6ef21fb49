#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// The model of Views::BattlePassView.
struct BattlePassViewData {
    /// Plays the unlocking of the premium track.
    bool IsPurchased = false;
    /// Replays every tier as new.
    bool IsFirstOpen = false;
    /// Called when the screen hides.
    Action Callback;
};

} // namespace velkit
