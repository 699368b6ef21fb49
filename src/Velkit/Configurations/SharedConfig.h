#pragma once

#include "Velkit/Kit.h"

#include <optional>
#include <string_view>

namespace velkit {

/// The running application's one `T`, read from assets/config/<name>.json on first use.
/// Remote payloads and the developer options change it in place.
template <class T> T& SharedConfig(std::string_view name) {
    auto& config = AppLocal<std::optional<T>>();
    if (!config) {
        LoadConfig(name, config.emplace());
    }
    return *config;
}

} // namespace velkit
