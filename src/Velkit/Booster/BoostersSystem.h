#pragma once

#include "Velkit/Booster/BoosterApplicationData.h"
#include "Velkit/Booster/BoosterType.h"
#include "Velkit/Booster/IBoosterSystem.h"
#include "Velkit/Game/GameItemSource.h"
#include "Velkit/Kit.h"
#include "Velkit/PreInitializor/IPreInitializor.h"

#include <vector>

namespace velkit {

/// The registry of the boosters.
class BoostersSystem : public Object, public IBoosterSystem, public IPreInitializor {
public:
    void PreInitialize() override;
    void Initialize();

    std::vector<BoosterType> Boosters() const override;
    BoosterType IsBoosterActive() const override;
    bool IsBoosterUnlocked(BoosterType type) const override;
    bool IsBoosterInInventory(BoosterType type) const override;
    int GetCurrentBoosterAmount(BoosterType type) const override;

    void AddInInventory(BoosterType type, int amount, GameItemSource boosterSource) override;
    void ApplyBooster(BoosterType type, const BoosterApplicationData& data) override;
    void DeclineActiveBooster() override;
    void TryShowBoosterUnlockScreen(Action callback) override;
};

} // namespace velkit
