#pragma once

#include "engine/core/Enum.h"

namespace velkit {

/// The states of every event. The values are saved.
NAMED_ENUM(LiveOpsStates, Unavailable, Available, InProgress, CoolDown, Finish, Reward, Breakable, Full);

} // namespace velkit
