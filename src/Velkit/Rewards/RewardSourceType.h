#pragma once

#include "engine/core/Enum.h"

namespace velkit {

/// The analytics placement of a grant; the names are sent as they are spelt.
NAMED_ENUM(RewardSourceType, none, battle_pass, free_gift, pool_party, piggy_bank, game_play_arrow);

} // namespace velkit
