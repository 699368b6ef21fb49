#pragma once

#include "engine/core/Enum.h"

namespace velkit {

/// The level modes.
NAMED_ENUM(LevelType, NoTimer, BasicTimer, StarTimer, Star, Moves);

} // namespace velkit
