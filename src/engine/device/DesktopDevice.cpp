/*
 * Makes this machine the one behind `Device`. UseDesktopDevice reads the facts once, from SDL,
 * uname and system files, and installs them with a back end that later refreshes only the battery
 * level and the free disk space. Facts that cannot be read mostly keep their defaults from
 * DeviceFacts or get a plain fallback.
 */
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"

#include <SDL.h>
#include <filesystem>
#include <sys/utsname.h>

namespace engine {
namespace {

class DesktopBackEnd final : public DeviceBackEnd {
public:
    // Reachability stays true: the services run on this machine, and each has its own offline switch.
    void Refresh(DeviceFacts& facts) override {
        constexpr double RefreshPeriodSeconds = 10;
        // Device::Facts comes here on every read, so the system is asked at most once in ten
        // seconds: after a refresh at 3, the next is at 13 or later. The first read refreshes at
        // once.
        if (Time::UnscaledNow() < _nextRefreshTime) {
            return;
        }
        _nextRefreshTime = Time::UnscaledNow() + RefreshPeriodSeconds;

        int percent = -1;
        const bool isOnBattery = SDL_GetPowerInfo(nullptr, &percent) == SDL_POWERSTATE_ON_BATTERY;
        // Mains power reads as -1 too, even with a battery present. On battery, 55 percent gives
        // 0.55.
        facts.BatteryLevel = isOnBattery && percent >= 0 ? static_cast<float>(percent) / 100 : -1;

        std::error_code error;
        // With an error code this does not throw; when it fails, the last known figure stays.
        const auto space = std::filesystem::space(Engine::Current().Options().DataFolder, error);
        if (!error) {
            facts.FreeDiskBytes = static_cast<std::int64_t>(space.available);
        }
    }

    void KeepScreenOn() override { SDL_DisableScreenSaver(); }

    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    // SDL starts the desktop's opener with the link as one argument; no shell reads it.
    bool OpenLink(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) {
            Log::Warning("The system could not open a link: {}", SDL_GetError());
            return false;
        }
        return true;
    }

    // A desktop has nothing to shake.
    void Vibrate(int, int) override {}

private:
    double _nextRefreshTime = 0;
};

std::string ReadSystemValue(const std::string& path) {
    // A file that cannot be read gives an empty string, which callers take as unknown. Trimming
    // removes the line break that system files end with.
    return std::string(Trim(Files::Read(path).value_or("")));
}

void ReadLocale(DeviceFacts& facts) {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // "C" is the locale of a system with none set, and names no language.
    const bool isKnown = locales && locales->language && std::string_view(locales->language) != "C";
    facts.LanguageCode = isKnown ? locales->language : "en";
    // Set even when unknown, because the default in DeviceFacts is a real country.
    facts.CountryCode = isKnown && locales->country ? locales->country : "";
    // The strings were copied into the facts above, so the list can go; SDL_free accepts null.
    SDL_free(locales);
}

DeviceFacts ReadFacts() {
    DeviceFacts facts;
    const std::string model = ReadSystemValue("/sys/class/dmi/id/product_name");
    facts.Model = model.empty() ? "PC" : model;
    if (utsname system{}; uname(&system) == 0) {
        facts.OperatingSystem = fmt::format("{} {}", system.sysname, system.release);
    }
    ReadLocale(facts);

    facts.ProcessorCount = SDL_GetCPUCount();
    const auto kilohertz = ParseNumber<int>(ReadSystemValue("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
    // The file counts in kilohertz: 3600000 becomes 3600. Without a number there, the default
    // stays.
    facts.ProcessorMegahertz = kilohertz ? *kilohertz / 1000 : facts.ProcessorMegahertz;
    facts.SystemMemoryMegabytes = SDL_GetSystemRAM();
    // As on a phone, the graphics processor can use all of it.
    facts.GraphicsMemoryMegabytes = facts.SystemMemoryMegabytes;
    // Fails while SDL's video subsystem is not started, and the default density then stays, so
    // start it before UseDesktopDevice.
    if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) {
        facts.ScreenDpi = dpi;
    }
    facts.HasScreenKeyboard = SDL_HasScreenKeyboardSupport() == SDL_TRUE;
    return facts;
}

} // namespace

void UseDesktopDevice() {
    Device::Get().Install(std::make_unique<DesktopBackEnd>(), ReadFacts());
}

} // namespace engine
