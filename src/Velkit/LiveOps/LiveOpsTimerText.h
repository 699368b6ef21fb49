#pragma once

#include "Velkit/Localization/TextData.h"

#include <cstdint>

namespace velkit {

/// The time left in days and hours, or "Finished" once there is none.
TextData LiveOpsTimerText(std::int64_t remainingSeconds);

} // namespace velkit
