/*
 * Owns the view data of the rewards together with an index into it; the constructor loads the data
 * and Initialize fills the index, which `GetRewardData` depends on.
 */
#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Rewards/IRewardSystem.h"

#include <map>
#include <vector>

namespace velkit {

/// Grants rewards and knows how each kind looks.
class RewardSystem : public Object, public IRewardSystem {
public:
    RewardSystem();

    void Initialize();
    void GiveRewards(const std::vector<GameReward>& rewards, RewardSourceType rewardSourceType) override;
    void GiveReward(const GameReward& reward, RewardSourceType rewardSourceType) override;
    const RewardViewDataObject& GetRewardData(RewardType rewardType) const override;
    const std::vector<RewardViewDataObject>& GetRewardsData() const override { return _rewardsData; }
    void ResetMaxLives() override;

private:
    std::vector<RewardViewDataObject> _rewardsData;
    // Holds pointers to elements of `_rewardsData`, so that vector must not grow or be replaced
    // once this is filled.
    std::map<RewardType, const RewardViewDataObject*> _rewardsDataDictionary;
};

} // namespace velkit
