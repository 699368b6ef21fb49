/*
 * Names the power-up types; None stands for no power-up.
 */
#pragma once

#include "engine/core/Enum.h"

namespace velkit {

NAMED_ENUM(PowerupTypes, None, ExtraTime, Rocket, ExtraTimeStreakPlane, RocketStreakPlane, ZapArrowStreak);

} // namespace velkit
