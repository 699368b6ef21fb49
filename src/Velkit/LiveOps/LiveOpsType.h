#pragma once

#include "engine/core/Enum.h"

namespace velkit {

/// A value's name also forms the event's remote topic.
NAMED_ENUM(LiveOpsType, PoolParty, BattlePass, PiggyBank);

} // namespace velkit
