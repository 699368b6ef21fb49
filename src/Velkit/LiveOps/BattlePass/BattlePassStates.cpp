/*
 * Moves a season through its states, where a timer, a shown popup or the entry itself picks the
 * next one. Timed states set _StateEndTime before StartTimer. Finish and Reward both lead back to
 * CoolDown, where the next season is set up.
 */
#include "Velkit/LiveOps/BattlePass/BattlePassStates.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Rewards/IRewardSystem.h"
#include "Velkit/Warning/WarningSystem.h"

namespace velkit {

void BattlePassUnavailableState::Timer() {
    if (LiveOps().IsUnlocked()) {
        MoveTo(LiveOpsStates::CoolDown);
    }
}

void BattlePassCoolDownState::EnterState() {
    // The saved flag keeps a second entry into the same wait from running Reset again; ExitState
    // clears it for the next season.
    if (!_dbIsStartTimeUpdated.GetValue()) {
        LiveOps().Reset();
        _dbIsStartTimeUpdated.SetValue(true);
    }
    _StateEndTime = LiveOps().GetStartTime();
    StartTimer();
}

void BattlePassCoolDownState::ExitState() {
    _dbIsStartTimeUpdated.SetValue(false);
    StopTimer();
}

void BattlePassAvailableState::EnterState() {
    _dbIsJoinPopupShown.SetValue(false);
    _StateEndTime = LiveOps().GetEndTime();
    StartTimer();
}

void BattlePassAvailableState::PopupShown() {
    _dbIsJoinPopupShown.SetValue(true);
    MoveTo(LiveOpsStates::InProgress);
}

void BattlePassInProgressState::EnterState() {
    LiveOps().EventAvailable();
    Systems().WarningSystem().AddWarning(WarningType::BattlePass);
    _StateEndTime = LiveOps().GetEndTime();
    StartTimer();
}

void BattlePassInProgressState::ExitState() {
    Systems().WarningSystem().RemoveWarning(WarningType::BattlePass);
    StopTimer();
    Systems().RewardSystem().ResetMaxLives();
}

void BattlePassFinishState::EnterState() {
    LiveOps().EventFinished();
    if (Handler().HasUnclaimedRewards()) {
        MoveTo(LiveOpsStates::Reward);
    } else if (!Handler().IsJoined()) {
        MoveTo(LiveOpsStates::CoolDown);
    }
}

void BattlePassFinishState::PopupShown() {
    // The bank counts as unclaimed as well, so a player with only a bank to collect still goes to
    // Reward.
    MoveTo(Handler().HasUnclaimedRewards() ? LiveOpsStates::Reward : LiveOpsStates::CoolDown);
}

void BattlePassRewardState::PopupShown() {
    if (!Handler().HasUnclaimedRewards()) {
        MoveTo(LiveOpsStates::CoolDown);
    }
}

} // namespace velkit
