#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Rewards/GameReward.h"
#include "Velkit/Rewards/IRewardSystem.h"
#include "Velkit/Rewards/RewardSourceType.h"

#include <vector>

namespace velkit {

/// Grants rewards and knows how each kind looks.
class RewardSystem : public Object, public IRewardSystem {
public:
    void Initialize();

    void GiveRewards(const std::vector<GameReward>& rewards, RewardSourceType rewardSourceType) override;
    void GiveReward(const GameReward& reward, RewardSourceType rewardSourceType) override;
    void ResetMaxLives() override;
};

} // namespace velkit
