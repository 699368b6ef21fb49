#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Rewards/GameReward.h"
#include "Velkit/Rewards/RewardAnimationData.h"

#include <vector>

namespace velkit {

/// Flies granted rewards to their counters, on the topmost screen that can show them.
class RewardAnimationSystem : public Object {
public:
    void Initalize();
    void PlayRewardsAnimation(const std::vector<GameReward>& rewards, Vec3 position);
    void PlayCurrencyAnimation(const RewardAnimationData& data);
    void PlayStarAnimation(const RewardAnimationData& data);
};

} // namespace velkit
