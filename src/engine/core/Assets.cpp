/*
 * Finds and reads the game's assets by relative path, looking in the baked folder and then in the
 * source folder. Find does the search for single files, and Locate turns its empty answer into an
 * AssetError that says why. Text and JSON reads go through Locate, and JSON then has the engine's
 * overrides for that path merged over it.
 */
#include "engine/core/Assets.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace engine::Assets {
namespace {

namespace fs = std::filesystem;

/// Binaries lie in <project>/<build>/bin: baked assets beside bin, and their sources one folder further up.
const std::array<fs::path, 2>& Roots() {
    // Worked out once, from the binary and not the working directory: /game/build/bin/play gives
    // /game/build.
    static const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    static const std::array roots{build / "assets", build.parent_path() / "assets"};
    return roots;
}

/// An absolute path, or one that climbs out with "..", would name a file of the machine rather than of the game.
bool IsUnderRoots(std::string_view path) {
    // Normalised first, so that "a/../../b" shows itself as "../b", while "a/../b" is just "b" and
    // may pass.
    const fs::path normal = fs::path(path).lexically_normal();
    return normal.is_relative() && (normal.empty() || *normal.begin() != "..");
}

std::optional<fs::path> Find(std::string_view path) {
    if (!IsUnderRoots(path)) {
        return std::nullopt;
    }
    // The first root that has the file wins, so a baked asset hides a source of the same path.
    for (const fs::path& root : Roots()) {
        std::error_code ignored;
        if (fs::is_regular_file(root / path, ignored)) {
            return root / path;
        }
    }
    return std::nullopt;
}

void Merge(Json& target, const Json& changes) {
    // Only objects are merged key by key; an array or plain value is replaced whole. {"a": {"b":
    // 1, "c": 2}} changed by {"a": {"b": 5}} keeps c.
    if (!target.IsObject() || !changes.IsObject()) {
        target = changes;
        return;
    }
    for (const auto& [key, value] : changes.AsObject()) {
        Merge(target[key], value);
    }
}

/// The file as `read` gives it, which may stop short of a file too long for it.
std::string ReadBy(std::string_view path, std::optional<std::string> (*read)(const std::string&)) {
    if (auto content = read(Locate(path))) {
        return std::move(*content);
    }
    throw AssetError(fmt::format("the asset {} cannot be read", path));
}

/// `text` parsed, with the overrides merged over it; `check` sees each override's text first.
template <class Check> Json ParseWithOverrides(std::string_view path, const std::string& text, Check check) {
    Json json;
    try {
        json = Json::Parse(text);
    } catch (const JsonError& error) {
        throw AssetError(fmt::format("{}: {}", path, error.what()));
    }
    // Assets can be read without a running engine, and then there are no overrides.
    if (Engine::IsRunning()) {
        for (const auto& [overridden, changes] : Engine::Current().Options().AssetOverrides) {
            // Compared as text, so an override has to spell the path just as the caller does.
            // Several for one path apply in order, the later over the earlier.
            if (overridden == path) {
                check(changes);
                Merge(json, Json::Parse(changes));
            }
        }
    }
    return json;
}

} // namespace

bool Exists(std::string_view path) {
    return Find(path).has_value();
}

std::string Locate(std::string_view path) {
    if (const auto found = Find(path)) {
        return found->string();
    }
    // Find gives nothing in both cases, so the path is tested again to choose the message.
    if (!IsUnderRoots(path)) {
        throw AssetError(fmt::format("the asset path {} leaves the assets", path));
    }
    throw AssetError(fmt::format("the asset {} is missing", path));
}

std::string Read(std::string_view path) {
    return ReadBy(path, Files::Read);
}

Json ReadJson(std::string_view path) {
    return ParseWithOverrides(path, Read(path), [](const std::string&) {});
}

Json ReadJsonCapped(std::string_view path) {
    try {
        // The limit holds for the file and for each override by itself, and going over it in
        // either is reported as an AssetError.
        return ParseWithOverrides(path, ReadBy(path, Files::ReadSettings), [&](const std::string& changes) {
            Files::CheckSettingsLength(changes.size(), path);
        });
    } catch (const Files::TooLongError& error) {
        throw AssetError(error.what());
    }
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    if (!IsUnderRoots(folder)) {
        return names;
    }
    for (const fs::path& root : Roots()) {
        std::error_code ignored;
        // With an error code, a folder missing from one root counts as empty instead of throwing.
        // Folders inside it are not entered.
        for (const auto& entry : fs::directory_iterator(root / folder, ignored)) {
            if (entry.is_regular_file()) {
                names.push_back(entry.path().filename().string());
            }
        }
    }
    std::ranges::sort(names);
    // Takes out only neighbours that are equal, so it needs the sort; a name found in both roots
    // is listed once.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace engine::Assets
