#pragma once

#include "engine/core/Enum.h"

namespace velkit {

/// Boosters and power-ups are matched to their reward type by name.
NAMED_ENUM(RewardType, None, Lives, NoAds, BattlePass, IncreaseTotalLives, Stars, Replay, Cash, Coin, MetaCurrency,
           TimeFreeze, Punch, Magnet, ExtraTime, Rocket, ExtraTimeStreakPlane, RocketStreakPlane, BooBoo, Hint, Eraser,
           Wand, GridScale, Avatar, Frame, Badge, ZapArrowStreak);

} // namespace velkit
