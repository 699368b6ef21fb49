#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Record.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The files the game ships with, by their path under assets/. A missing one throws `AssetError`.
/// What the build bakes from them (into build/assets/) is found the same way.
namespace Assets {

bool Exists(std::string_view path);
/// Where the asset lies on disk.
std::string Locate(std::string_view path);
std::string Read(std::string_view path);
/// The parsed file, with the application's overrides merged over it.
Json ReadJson(std::string_view path);
/// The same for a file of data that a damaged build may hold at any length, such as a level: a file or an override
/// longer than a settings file may be (`Files::LongestSettingsBytes`) is left unread, and throws `AssetError`.
Json ReadJsonCapped(std::string_view path);
/// The names of the files in a folder, sorted.
std::vector<std::string> List(std::string_view folder);

} // namespace Assets

/// Fills `record` from assets/config/<name>.json. An unknown key is an error.
template <class T> void LoadConfig(std::string_view name, T& record) {
    const std::string path = fmt::format("config/{}.json", name);
    try {
        JsonForm<T>::Read(Assets::ReadJson(path), record, {.RejectUnknownKeys = true});
    } catch (const JsonError& error) {
        throw AssetError(fmt::format("{}: {}", path, error.what()));
    }
}

template <class T> T LoadConfig(std::string_view name) {
    T record{};
    LoadConfig(name, record);
    return record;
}

} // namespace engine
