#include "Velkit/Rewards/RewardSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/ICurrencySystem.h"

namespace velkit {

void RewardSystem::Initialize() {
    // TODO(Rewards)
}

void RewardSystem::GiveRewards(const std::vector<GameReward>& rewards, RewardSourceType rewardSourceType) {
    for (const GameReward& reward : rewards) {
        GiveReward(reward, rewardSourceType);
    }
}

void RewardSystem::GiveReward(const GameReward& reward, RewardSourceType /*rewardSourceType*/) {
    // TODO(Rewards): every other kind.
    if (reward.RewardType == RewardType::Coin) {
        Systems().CurrencySystem().AddCurrency(CurrencyType::Coin, static_cast<int>(reward.Amount),
                                               reward.GameItemSource);
    }
}

void RewardSystem::ResetMaxLives() {
    // TODO(Rewards)
}

} // namespace velkit
