/*
 * Pays battle pass rewards through the reward system, and answers whether it did, so that
 * `TryClaimReward` marks only what was paid.
 */
#include "Velkit/LiveOps/BattlePass/Access/BattlePassAccessStates.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Rewards/IRewardSystem.h"

namespace velkit {

bool BattlePassFreeAccessState::GiveReward(int, const GameReward& reward, RewardAccessType rewardAccessType) {
    // Only `Premium` is refused, before anything is paid.
    if (rewardAccessType == RewardAccessType::Premium) {
        return false;
    }
    Systems().RewardSystem().GiveReward(reward, RewardSourceType::battle_pass);
    return true;
}

bool BattlePassPremiumAccessState::GiveReward(int, const GameReward& reward, RewardAccessType) {
    Systems().RewardSystem().GiveReward(reward, RewardSourceType::battle_pass);
    return true;
}

} // namespace velkit
