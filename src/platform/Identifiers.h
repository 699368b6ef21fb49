#pragma once

#include <string>

namespace platform {

/// Random lower-case hexadecimal digits. They follow from the run's seed, and leave the game's generator alone.
std::string RandomHex(int digits);
/// A new identifier in the usual 36-character form.
std::string NewGuid();

} // namespace platform
