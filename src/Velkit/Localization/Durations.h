#pragma once

#include "Velkit/Localization/TextData.h"

namespace velkit {

/// A length of time given as a reward, in whole minutes: "45m", "1hr", "2hrs 5m" in English.
TextData MinutesText(int minutes);

} // namespace velkit
