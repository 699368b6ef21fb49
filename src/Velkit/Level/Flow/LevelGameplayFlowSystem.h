#pragma once

#include "Velkit/Booster/IBoosterLevelFlow.h"
#include "Velkit/Level/Flow/BaseLevelFlowSystem.h"

namespace velkit {

/// Holds the level while the shop or a booster covers it.
class LevelGameplayFlowSystem : public BaseLevelFlowSystem, public IBoosterLevelFlow {
public:
    void StartTimer();

    void OnShopOpened() override;
    void OnShopClosed() override;
    void OnBoosterApplyViewOpen() override;
    void OnBoosterApplyComplete() override;
    void OnBoosterApplyDeclined() override;
};

} // namespace velkit
