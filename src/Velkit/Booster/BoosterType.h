/*
 * Names the kinds of booster; settings and remote entries are matched by these names.
 */
#pragma once

#include "engine/core/Enum.h"

namespace velkit {

NAMED_ENUM(BoosterType, None, TimeFreeze, Punch, Magnet, Hint, Eraser, Wand, GridScale);

} // namespace velkit
