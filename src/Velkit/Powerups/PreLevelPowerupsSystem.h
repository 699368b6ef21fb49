#pragma once

#include "Velkit/Module/IModule.h"
#include "Velkit/Powerups/BasePowerup.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Remote/PrelevelPowerupsRemoteData.h"
#include "Velkit/Remote/RemoteTopic.h"

#include <memory>

namespace velkit {

/// The registry of the power-ups, and their stocks. Asking about a type that is not registered throws.
class PreLevelPowerupsSystem : public Object, public IModule, public IPreInitializor {
public:
    PreLevelPowerupsSystem();

    void PreInitialize() override;
    void Initialize() override { ResetAll(); }
    // Whatever is still in flight ends with the level.
    void RestartLevel() override { ResetAll(); }
    void UnloadLevel() override { ResetAll(); }

    const std::vector<std::unique_ptr<BasePowerup>>& Powerups() const { return _powerups; }
    BasePowerup& GetPowerup(PowerupTypes type) const;

    /// `data` is the record of that kind, and is copied.
    void ApplyPowerup(PowerupTypes type, const BasePowerupProductionData& data) { GetPowerup(type).ApplyPowerup(data); }
    void AddInventory(PowerupTypes type, int count, GameItemSource powerupSource);
    void DeductInventory(PowerupTypes type, int count) { GetPowerup(type).DeductInventory(count); }
    int GetInventory(PowerupTypes type) const { return GetPowerup(type).Count(); }
    bool CanPurchaseFromRv(PowerupTypes type) const { return GetPowerup(type).Settings().CanPurchaseFromRv; }
    bool CanPurchaseFromCoins(PowerupTypes type) const { return GetPowerup(type).Settings().CanPurchaseFromCoins; }
    bool CanShowPurchasePopup(PowerupTypes type) const { return GetPowerup(type).Settings().CanShowPurchasePopup; }

private:
    BasePowerup* Find(PowerupTypes type) const;
    void OnConfigUpdate(const PrelevelPowerupsRemoteData& data);
    void ResetAll();

    std::vector<std::unique_ptr<BasePowerup>> _powerups;
    RemoteTopic<PrelevelPowerupsRemoteData> _remoteData{"PrelevelPowerup_Configs"};
};

} // namespace velkit
