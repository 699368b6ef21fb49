#pragma once

#include "Velkit/Localization/TextData.h"

namespace velkit {

/// A countdown in the player's language: days and hours from 25 hours on, then hours and minutes, minutes and
/// seconds, and seconds alone under a minute ("1d 1h", "3h 05m", "2m 07s", "9s" in English).
TextData CountdownText(int seconds);

/// A length of time given as a reward, in whole minutes: "45m", "1h", "2h 5m" in English.
TextData MinutesText(int minutes);

} // namespace velkit
