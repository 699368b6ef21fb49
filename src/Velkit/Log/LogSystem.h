#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// A gate that keeps the kit's warnings off a phone's log unless they are asked for.
class LogSystem {
public:
    static bool ShowLogsOnDevice();
    static void SetShowLogsOnDevice(bool show);

    /// The gated form.
    static void Log(LogType type, std::string_view message);

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};

} // namespace velkit
