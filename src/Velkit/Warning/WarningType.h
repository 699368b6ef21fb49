#pragma once

#include "engine/core/Enum.h"

namespace velkit {

/// What the player stands to lose by leaving a level.
NAMED_ENUM(WarningType, Streak = 0, PoolParty = 1, BattlePass = 3, Lives = 4);

NAMED_ENUM(WarningContext, Basic, LevelComplete);

} // namespace velkit
