#pragma once

#include "Velkit/Configurations/Configs.h"
#include "Velkit/Configurations/SystemConfig.h"

namespace velkit {

/// The registry: `Systems().LevelSystem().PauseLevel()`. Include the header of the system you call, too.
inline SystemConfig& Systems() {
    return Configs::SystemConfigs();
}

} // namespace velkit
