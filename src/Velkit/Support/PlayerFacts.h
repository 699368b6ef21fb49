#pragma once

#include "Velkit/Kit.h"

/// What a support agent is told about the player who writes.
namespace velkit::PlayerFacts {

Json IssueFields();
/// Null, with a line in the log, when it cannot be gathered.
Json Metadata();
/// Of the game's current language.
std::string RegionCode();

} // namespace velkit::PlayerFacts
