#pragma once

#include "devoptions/console/Option.h"

namespace devoptions {

// Live views of the game's tuning. A change lasts until the next start.

OptionContainer ArrowDebugSettings();
OptionContainer BoosterDebugSettings();
OptionContainer CameraDebugSettings();
OptionContainer BoosterContainerDebugSettings();

} // namespace devoptions
