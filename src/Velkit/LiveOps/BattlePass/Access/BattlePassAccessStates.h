/*
 * Holds the rule for who may be paid, as two interchangeable states. `BattlePassAccessSystem`
 * keeps one of them current and asks its `GiveReward` on each claim, so buying the pass changes
 * the answer by changing the state.
 */
#pragma once

#include "Velkit/LiveOps/BattlePass/BattlePassSeasonalTierConfig.h"
#include "Velkit/StateMachine/BaseState.h"

namespace velkit {

NAMED_ENUM(LiveOpsAccessState, Free, Premium);

/// Decides which claimed rewards are granted.
class BaseBattlePassAccessState : public BaseState<LiveOpsAccessState> {
public:
    using BaseState::BaseState;

    // The states keep no data and differ only in `GiveReward`, so there is nothing to do on
    // entering, leaving or updating.
    void EnterState() override {}
    void ExitState() override {}
    void UpdateState() override {}
    /// Answers whether it was granted.
    virtual bool GiveReward(int id, const GameReward& reward, RewardAccessType rewardAccessType) = 0;
};

/// Grants the free track only.
class BattlePassFreeAccessState : public BaseBattlePassAccessState {
public:
    BattlePassFreeAccessState() : BaseBattlePassAccessState(LiveOpsAccessState::Free) {}

    bool GiveReward(int id, const GameReward& reward, RewardAccessType rewardAccessType) override;
};

/// Grants both tracks.
class BattlePassPremiumAccessState : public BaseBattlePassAccessState {
public:
    BattlePassPremiumAccessState() : BaseBattlePassAccessState(LiveOpsAccessState::Premium) {}

    bool GiveReward(int id, const GameReward& reward, RewardAccessType rewardAccessType) override;
};

} // namespace velkit
