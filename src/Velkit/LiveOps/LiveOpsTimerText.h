#pragma once

#include "Velkit/Localization/TextData.h"

namespace velkit {

/// The time left in days and hours, or "Finished" once there is none.
TextData LiveOpsTimerText(int remainingSeconds);

} // namespace velkit
