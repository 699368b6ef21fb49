#include "Velkit/Rewards/RewardAnimationSystem.h"

namespace velkit {

void RewardAnimationSystem::Initalize() {
    // TODO(RewardAnimation)
}

void RewardAnimationSystem::PlayRewardsAnimation(const std::vector<GameReward>& /*rewards*/, Vec3 /*position*/) {
    // TODO(RewardAnimation)
}

void RewardAnimationSystem::PlayCurrencyAnimation(const RewardAnimationData& data) {
    // TODO(RewardAnimation)
    if (data.OnCompleteAnimationCallback) {
        data.OnCompleteAnimationCallback();
    }
}

void RewardAnimationSystem::PlayStarAnimation(const RewardAnimationData& data) {
    // TODO(RewardAnimation)
    PlayCurrencyAnimation(data);
}

} // namespace velkit
