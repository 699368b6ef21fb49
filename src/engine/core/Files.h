#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::Files {

/// The most that is read of a settings file or a stored document. Real ones hold a few kilobytes; reading a
/// longer one whole would take seconds and gigabytes.
constexpr std::size_t LongestSettingsBytes = 8 << 20;

/// A settings file or document longer than `LongestSettingsBytes`, which is left unread.
struct TooLongError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The whole file; nothing when it cannot be read.
std::optional<std::string> Read(const std::string& path);

/// The same for a settings file, which throws `TooLongError` once it passes `LongestSettingsBytes`.
std::optional<std::string> ReadSettings(const std::string& path);

/// Throws `TooLongError`, naming `what`, when the text is longer than a settings file may be.
void CheckSettingsLength(std::size_t bytes, std::string_view what);

/// Replaces the file in one step, making its folder if needed. On failure the old content stays.
bool Write(const std::string& path, std::string_view content);

} // namespace engine::Files
