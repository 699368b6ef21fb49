#pragma once

#include "engine/core/Record.h"
#include "puzzle/config/TunnelConfig.h"

namespace puzzle {

/// Tuning of the board's objects: the tunnels and their pools.
struct GridObjectsConfig {
    puzzle::TunnelConfig TunnelConfig;
    int TunnelsMinPoolSize = 10;
    int TunnelsMaxPoolSize = 20;
    int TunnelParticlesMinPoolSize = 2;
    int TunnelParticlesMaxPoolSize = 4;
    /// Seconds before each tunnel pops when all are hidden at once.
    float ObjectsHideDelayMin = 0.0f;
    float ObjectsHideDelayMax = 0.0f;

    RECORD_FIELDS(TunnelConfig, TunnelsMinPoolSize, TunnelsMaxPoolSize, TunnelParticlesMinPoolSize,
                  TunnelParticlesMaxPoolSize, ObjectsHideDelayMin, ObjectsHideDelayMax);
};

} // namespace puzzle
