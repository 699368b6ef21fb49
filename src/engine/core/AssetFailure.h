#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

#include <optional>
#include <string>

namespace engine {

/// The first `AssetError` that reached the engine. Unlike other faults it cannot be played past: the screen or
/// level that needs the asset would never come.
struct AssetFailure {
    static AssetFailure& Get() { return AppLocal<AssetFailure>(); }

    void ThrowIfAny() const {
        if (Message) {
            throw AssetError(*Message);
        }
    }

    std::optional<std::string> Message;
};

} // namespace engine
