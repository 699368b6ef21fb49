#include "Velkit/Powerups/PreLevelPowerupsSystem.h"

namespace velkit {

void PreLevelPowerupsSystem::PreInitialize() {
    // TODO(Powerups)
}

void PreLevelPowerupsSystem::ApplyPowerup(PowerupTypes /*type*/, const BasePowerupProductionData& /*data*/) {
    // TODO(Powerups)
}

void PreLevelPowerupsSystem::AddInventory(PowerupTypes /*type*/, int /*count*/, GameItemSource /*powerupSource*/) {
    // TODO(Powerups)
}

int PreLevelPowerupsSystem::GetInventory(PowerupTypes /*type*/) const {
    // TODO(Powerups)
    return 0;
}

} // namespace velkit
