#pragma once

#include "drive/Player.h"

namespace drive {

/// Carries out one line of a script and returns what it prints. Empty lines and # comments do nothing.
/// The game is launched by the first command that needs it. Throws when the command fails.
std::string RunCommand(Player& game, std::string_view line);

} // namespace drive
