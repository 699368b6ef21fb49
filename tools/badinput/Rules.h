#pragma once

#include "engine/Core.h"

#include <set>

// What the harness and its damage targets share: the places in the data, and the rules by which a change is excused.
namespace badinput {

using namespace engine;

inline constexpr float SettleSeconds = 1;
/// The entries that say how far the player is; the rest of the level's area follows them.
inline constexpr const char* LevelKeys[] = {"CurrentLevel", "PreDefinedLevel", "UserStateLastSavingLevel"};
inline constexpr const char* MainCatalogue = "levels/main/catalogue.json";
inline constexpr const char* GentleCatalogue = "levels/gentle/catalogue.json";

/// Adds to `touched` what was learnt of `source`, but for the holdings that it does not move by the game's rules.
void Excuse(std::string_view source, const std::set<std::string>& learnt, std::set<std::string>& touched);
/// Cut short, and with what is not printable replaced, for a line of the report.
std::string Shorten(std::string text);

} // namespace badinput
