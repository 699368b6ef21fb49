#include "engine/core/Files.h"

#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <sstream>

namespace engine::Files {

std::optional<std::string> Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::optional<std::string> ReadSettings(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    // Read in steps rather than by its size, which a device or a growing file would not give.
    std::string content;
    char buffer[1 << 16];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        content.append(buffer, static_cast<std::size_t>(file.gcount()));
        CheckSettingsLength(content.size(), path);
    }
    return content;
}

void CheckSettingsLength(std::size_t bytes, std::string_view what) {
    if (bytes > LongestSettingsBytes) {
        throw TooLongError(fmt::format("{} is longer than {} MB, far more than any real one holds; it is ignored", what,
                                       LongestSettingsBytes >> 20));
    }
}

bool Write(const std::string& path, std::string_view content) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);

    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << content;
    file.close();
    if (!file) {
        std::filesystem::remove(draft, error);
        return false;
    }
    std::filesystem::rename(draft, path, error);
    return !error;
}

} // namespace engine::Files
