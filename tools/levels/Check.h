#pragma once

#include "levels/Grid.h"

#include <string>

namespace levels {

/// After level 10, teaching boards aside: the share of the shape that is filled, and of the arrows free at the start.
inline constexpr float LeastCoverage = 0.92f;
inline constexpr float MostFreeShare = 0.25f;

using Faults = std::vector<std::string>;

/// The share of `AllIndices` that arrows and tunnels hold.
float Coverage(const QuivarnLevelData& level);

/// Nothing when the record is well formed, every order of legal moves clears it, and its bombs can be defused.
Faults CheckLevel(const QuivarnLevelData& level);
/// Checks every record of a folder's catalogue, and the rules of a campaign. Each fault begins with its file's name.
Faults CheckCatalogue(const std::string& folder);

} // namespace levels
