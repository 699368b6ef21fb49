#pragma once

#include "engine/core/Enum.h"

namespace velkit {

/// Where a reward's icon is shown.
NAMED_ENUM(RewardContext, DefaultIcon, Default, BattlePass, Lives);

} // namespace velkit
