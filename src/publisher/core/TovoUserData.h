#pragma once

#include "engine/core/DateTime.h"

namespace publisher {

/// When, and at which version, the game was first launched on this installation.
class TovoUserData {
public:
    /// Does nothing after the first launch.
    static void RecordInstall(std::string_view appVersion);

    /// In UTC. The present when none is stored.
    static engine::DateTime InstallDate();
    /// Empty when none is stored.
    static std::string InstallVersion();
};

} // namespace publisher
