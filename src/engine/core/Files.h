#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::Files {

/// The whole file; nothing when it cannot be read.
std::optional<std::string> Read(const std::string& path);

/// Replaces the file in one step, making its folder if needed. On failure the old content stays.
bool Write(const std::string& path, std::string_view content);

} // namespace engine::Files
