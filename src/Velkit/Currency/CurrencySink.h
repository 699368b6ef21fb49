#pragma once

#include "engine/core/Enum.h"

namespace velkit {

/// What an amount was spent on.
NAMED_ENUM(CurrencySink, Freeze, Punch, Magnet, Rocket, ExtraTime, Revive, Lives, World, Replay, Hint, Eraser, Wand,
           GridScale);

} // namespace velkit
