#pragma once

#include <string>

namespace engine {

/// Shows a sentence in the desktop's own message box, which needs no GL, and returns once the player has closed
/// it. For a game that cannot run: started from a menu, it has no other way to say why. Without a desktop it
/// returns at once. While it waits, an interrupt or a request to end ends the process.
void ShowErrorBox(const std::string& title, const std::string& message);

} // namespace engine
