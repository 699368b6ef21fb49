#include "engine/core/Files.h"

#include <filesystem>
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
