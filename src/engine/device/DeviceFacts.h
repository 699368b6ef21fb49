#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// What the device says about itself. The defaults describe the simulated one: a good desktop.
struct DeviceFacts {
    std::string Model = "Simulated device";
    std::string OperatingSystem = "Linux";
    /// "n/a" when the device gives none.
    std::string UniqueIdentifier = "n/a";
    /// Two letters, such as "de".
    std::string LanguageCode = "en";
    /// Two capitals, such as "DE"; empty when unknown.
    std::string CountryCode = "US";

    int ProcessorCount = 8;
    int ProcessorMegahertz = 3200;
    int SystemMemoryMegabytes = 16000;
    int GraphicsMemoryMegabytes = 16000;
    int ShaderLevel = 50;
    /// A desktop has no API level of its own, and ranks as a current phone.
    int ApiLevel = 35;
    float ScreenDpi = 160;
    bool IsMobile = false;
    bool IsTablet = false;
    /// Whether typing brings up a keyboard over the lower part of the screen, as on a phone.
    bool HasScreenKeyboard = false;

    /// From 0 to 1; -1 when there is no battery.
    float BatteryLevel = -1;
    float BatteryCelsius = 0;
    std::int64_t FreeDiskBytes = 64'000'000'000;
    bool IsNetworkReachable = true;
};

} // namespace engine
