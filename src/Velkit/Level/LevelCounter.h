#pragma once

#include "Velkit/Variables/DBVariable.h"

namespace velkit {

/// Far past any player, and far enough from the end of an int for every sum made of a level index.
inline constexpr int HighestLevel = 1'000'000;

/// Whether a saved or restored level counter can be a player's.
constexpr bool IsLevelInRange(std::int64_t level) {
    return level >= 0 && level <= HighestLevel;
}

/// A saved level counter. One out of range is logged, and read as absent: a new player's 0.
int ReadLevelCounter(const DBInt& counter);

} // namespace velkit
