#pragma once

#include <fmt/core.h>
#include <functional>
#include <string_view>

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The engine log, usable from any thread: `Log::Warning("No level {}", id)`.
namespace Log {

using Sink = std::function<void(LogType, std::string_view)>;

/// Sends lines to `sink` (standard error when empty), and returns the sink it replaces.
Sink SetSink(Sink sink);

void Write(LogType type, std::string_view line);

template <class... Values> void Info(fmt::format_string<Values...> format, Values&&... values) {
    Write(LogType::Log, fmt::vformat(format, fmt::make_format_args(values...)));
}

template <class... Values> void Warning(fmt::format_string<Values...> format, Values&&... values) {
    Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(values...)));
}

template <class... Values> void Error(fmt::format_string<Values...> format, Values&&... values) {
    Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(values...)));
}

} // namespace Log
} // namespace engine
