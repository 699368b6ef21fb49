#pragma once

#include "engine/core/Enum.h"

namespace velkit {

/// Why the home view is loaded.
NAMED_ENUM(LoadHomeContextType, None, Initialize, HomeClicked, LevelFail, LevelComplete, PrelevelBoosters,
           NavHomeClicked);

} // namespace velkit
