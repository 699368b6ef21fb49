/*
 * Writes messages to the engine's log. The form that takes a type first checks the device gate and
 * then forwards to the form for that type; calling those directly bypasses the gate.
 */
#include "Velkit/Log/LogSystem.h"

namespace velkit {
namespace {

#ifdef __ANDROID__
constexpr bool IsMobilePlatform = true;
#else
constexpr bool IsMobilePlatform = false;
#endif

struct Gate {
    bool ShowLogsOnDevice = false;
};

} // namespace

bool LogSystem::ShowLogsOnDevice() {
    return AppLocal<Gate>().ShowLogsOnDevice;
}

void LogSystem::SetShowLogsOnDevice(bool show) {
    AppLocal<Gate>().ShowLogsOnDevice = show;
}

void LogSystem::Log(LogType type, std::string_view message) {
    // Drops errors as well as warnings on Android until the flag is set; elsewhere the condition
    // is always false.
    if (IsMobilePlatform && !ShowLogsOnDevice()) {
        return;
    }
    if (type == LogType::Error) {
        LogError(message);
    } else if (type == LogType::Warning) {
        LogWarning(message);
    } else {
        Log(message);
    }
}

void LogSystem::Log(std::string_view message) {
    engine::Log::Write(LogType::Log, message);
}

void LogSystem::LogWarning(std::string_view message) {
    engine::Log::Write(LogType::Warning, message);
}

void LogSystem::LogError(std::string_view message) {
    engine::Log::Write(LogType::Error, message);
}

} // namespace velkit
