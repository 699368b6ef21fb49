#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Rewards/GameReward.h"
#include "Velkit/Rewards/RewardAnimationConfigs.h"
#include "Velkit/Rewards/RewardAnimationData.h"

#include <vector>

namespace velkit {

class RewardAnimationController;

/// Flies granted rewards to their counters, on the topmost screen that can show them.
/// With no such screen nothing flies, and a request's completion runs at once.
class RewardAnimationSystem : public Object {
public:
    void Initalize() { _controllers.clear(); }
    void RewardAnimationControllerShown(RewardAnimationController& controller);
    void RewardAnimationControllerHidden(RewardAnimationController& controller);

    void PlayRewardsAnimation(const std::vector<GameReward>& rewards, Vec3 position);
    void PlayCurrencyAnimation(const RewardAnimationData& data);
    void PlayCurrencyAnimation(const RewardAnimationData& data, const RewardAnimationConfigs& configs);
    void PlayStarAnimation(const RewardAnimationData& data);

private:
    RewardAnimationController* Top();
    void PlayOnTop(const RewardAnimationData& data, const std::function<void(RewardAnimationController&)>& play);

    /// The top is last.
    std::vector<Ref<RewardAnimationController>> _controllers;
};

} // namespace velkit
