#pragma once

#include "engine/core/Enum.h"

namespace velkit {

/// Where a granted item came from. `RV` is a rewarded ad; `Coin` means bought with coins.
NAMED_ENUM(GameItemSource, LevelComplete, PoolParty, BattlePass, RV, Market, DailyGift, Debugger, Coin, Piggy);

} // namespace velkit
