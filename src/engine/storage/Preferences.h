#pragma once

#include "engine/core/Signal.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {

/// The running application's saved state. All writes of one frame are committed together at its end, and on pause
/// and quit, so there is nothing to flush. The first call claims the data folder: it throws, with a message for the
/// player, when another copy of the game holds it.
PreferenceStore& Preferences();

/// Fires when the device refuses to save, and again only once saving has worked since. What was saved before stays
/// saved; what changed since waits in memory, and is lost if the game ends first.
Signal<>& SavingStopped();

/// The path of a file in the data folder; empty when the application keeps everything in memory.
std::string DataFile(std::string_view name);

} // namespace engine
