#pragma once

#include "Velkit/Localization/TextData.h"

namespace velkit {

/// A countdown in the player's language: days and hours from 25 hours on, then hours and minutes, minutes and
/// seconds, and seconds alone under a minute ("1d 1h", "03h 05m", "02m 07s", "09s" in English).
TextData CountdownText(std::int64_t seconds);

/// A length of time given as a reward, in whole minutes: "45m", "1hr", "2hrs 5m" in English.
TextData MinutesText(int minutes);

} // namespace velkit
