#pragma once

#include "Velkit/Game/GameItemSource.h"
#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/Powerups/PowerupProductionData.h"
#include "Velkit/Powerups/PowerupTypes.h"
#include "Velkit/PreInitializor/IPreInitializor.h"

namespace velkit {

/// The registry of the power-ups, and their stocks.
class PreLevelPowerupsSystem : public Object, public IModule, public IPreInitializor {
public:
    void PreInitialize() override;

    /// `data` is the record of that kind, and is copied.
    void ApplyPowerup(PowerupTypes type, const BasePowerupProductionData& data);
    void AddInventory(PowerupTypes type, int count, GameItemSource powerupSource);
    int GetInventory(PowerupTypes type) const;
};

} // namespace velkit
