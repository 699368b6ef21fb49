#pragma once

#include <string>

namespace platform {

/// Random lower-case hexadecimal digits, for ids and tokens, from the system's random source. On simulated time
/// they follow from the run's seed instead, so that a run repeats. They leave the game's generator alone.
std::string RandomHex(int digits);
/// A new identifier in the usual 36-character form.
std::string NewGuid();

/// The preference entry that holds the device id, named after the game-server client.
inline constexpr const char* DeviceIdKey = "game_client_device_id";
/// The device's own identifier, or a new one when it has none. It is stored, and so the same on every run.
std::string StableDeviceId();

} // namespace platform
