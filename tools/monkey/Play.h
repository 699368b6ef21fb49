#pragma once

namespace monkey {

/// Spans of the game's clock, in seconds.
constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;
constexpr double Day = 24 * Hour;

/// Whether the level on the board has failed, and no revive has come yet.
bool IsLevelLost();

} // namespace monkey
