#pragma once

#include "Velkit/Powerups/BasePowerup.h"

#include <memory>

namespace velkit {

/// Flies a clock between two points of the UI, and then adds its time.
struct ExtraTimePowerupProductionData : BasePowerupProductionData {
    /// The level's clock stands still while it flies.
    static constexpr float FlightSeconds = 3;

    Vec3 EndPos{};
};

std::unique_ptr<BasePowerup> MakePowerup(PowerupTypes type, const PowerupSettings& settings);

} // namespace velkit
