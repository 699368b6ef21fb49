#pragma once

#include "Velkit/Level/LevelCatalogue.h"
#include "levels/Grid.h"

namespace levels {

/// The folder of assets/levels that holds the records, and the one that lists them in the gentler order.
inline const std::string MainFolder = "main";
inline const std::string GentleFolder = "gentle";

LevelLists ReadLists(const std::string& folder);
/// Predefined, rotating, then backup.
std::vector<LevelEntry> AllEntries(const LevelLists& lists);
/// The record as the game sees it.
QuivarnLevelData ReadLevel(const std::string& folder, const LevelEntry& entry);

/// JSON with one arrow or entry to a line, and without the fields that have their default value.
std::string ToText(const QuivarnLevelData& level);
std::string ToText(const LevelLists& lists);
/// Writes a file of assets/levels, named without ".json".
void WriteAsset(const std::string& folder, const std::string& file, std::string_view text);

} // namespace levels
