#pragma once

#include "Velkit/Rewards/GameReward.h"
#include "Velkit/Rewards/RewardSourceType.h"
#include "Velkit/Rewards/RewardViewDataObject.h"

#include <vector>

namespace velkit {

/// Grants rewards, each to the system that holds its kind.
class IRewardSystem {
public:
    virtual ~IRewardSystem() = default;

    virtual void GiveRewards(const std::vector<GameReward>& rewards, RewardSourceType rewardSourceType) = 0;
    virtual void GiveReward(const GameReward& reward, RewardSourceType rewardSourceType) = 0;
    /// How a kind of reward looks. Throws for a kind that has no look.
    virtual const RewardViewDataObject& GetRewardData(RewardType rewardType) const = 0;
    virtual const std::vector<RewardViewDataObject>& GetRewardsData() const = 0;
    virtual void ResetMaxLives() = 0;
};

} // namespace velkit
