#pragma once

#include "engine/core/Enum.h"

namespace velkit {

/// How the store's callbacks that are under way were started. `None` is a purchase by the player.
NAMED_ENUM(RestoreStatus, None, Manual, Auto);

} // namespace velkit
