#pragma once

#include "puzzle/config/QuivarnLevelData.h"

#include <optional>
#include <string_view>

/// The flaws of a record with which a level could not be loaded, or could never end.
namespace puzzle::LevelRepair {

/// Worded to follow a subject, as in "arrow 3 has a cell off the board".
using Fault = std::optional<std::string_view>;

/// A side of no cells, or so many that every way out would take long to scan.
Fault FindSizeFault(const QuivarnLevelData& level);
Fault FindPathFault(const std::vector<int>& cells, const QuivarnLevelData& level);
Fault FindArrowFault(const ArrowLevelData& arrow, const QuivarnLevelData& level);

/// Logs and drops each flawed arrow and tunnel. A level left with no arrow gets a single one, so that it can be passed.
void Repair(QuivarnLevelData& level, std::string_view name);

} // namespace puzzle::LevelRepair
