#pragma once

#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/Kit.h"
#include "Velkit/LiveOps/ILiveOpsProgress.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/PopupsQueue/PopupEntry.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Rewards/GameReward.h"

#include <deque>
#include <vector>

namespace velkit {

/// The registry of the live events.
class LiveOpsSystem : public Object, public IModule, public IPreInitializor, public ILiveOpsProgress {
public:
    void PreInitialize() override;

    void IncrementProgress() override;
    void IncrementProgress(int progress) override;
    void UpdateProgressAtRisk(int progress) override;
    void ResetProgress() override;
    bool CanShowLiveOpsProgressOnLevelComplete() override;

    std::deque<PopupEntry> GetPopups(LoadHomeContextType context);
    std::deque<Action> GetButtonsActionQueue(LoadHomeContextType context);
    std::vector<GameReward> GetLiveOpsRewards(LoadHomeContextType context);

    int BattlePassCheckPoint() const;
    float BattlePassBankFillPercentage() const;
};

} // namespace velkit
