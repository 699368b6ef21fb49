#pragma once

#include "Velkit/LiveOps/BaseLiveOpsState.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

/// What the pass's states ask of it, beyond what every event answers.
class IBattlePass {
public:
    virtual ~IBattlePass() = default;

    virtual void UpdateTime() = 0;
    virtual bool IsJoined() const = 0;
    /// Whether the end of the season would pay anything.
    virtual bool HasUnclaimedRewards() const = 0;
};

class BaseBattlePassState : public BaseLiveOpsState {
public:
    using BaseLiveOpsState::BaseLiveOpsState;

    void ExitState() override { StopTimer(); }

protected:
    IBattlePass& Handler() const { return dynamic_cast<IBattlePass&>(LiveOps()); }
    void MoveTo(LiveOpsStates state) { LiveOps().TransitionToNextState(state); }
};

/// Waits for the unlocking level.
class BattlePassUnavailableState : public BaseBattlePassState {
public:
    BattlePassUnavailableState() : BaseBattlePassState(LiveOpsStates::Unavailable) {}

    void EnterState() override { StartTimer(); }

private:
    void Timer() override;
};

/// Sets a season up, once, and waits for its start, which as a rule has passed.
class BattlePassCoolDownState : public BaseBattlePassState {
public:
    BattlePassCoolDownState() : BaseBattlePassState(LiveOpsStates::CoolDown) {}

    void EnterState() override;
    void ExitState() override;

private:
    void OnTimerEnd() override { MoveTo(LiveOpsStates::Available); }

    DBBool _dbIsStartTimeUpdated{"BattlePassStartTimeUpdated"};
};

/// The season runs, and the player has yet to join it.
class BattlePassAvailableState : public BaseBattlePassState {
public:
    BattlePassAvailableState() : BaseBattlePassState(LiveOpsStates::Available) {}

    void EnterState() override;
    bool CanShowPopup() const override { return !_dbIsJoinPopupShown.GetValue(); }
    /// The player joined.
    void PopupShown() override;

private:
    void OnTimerEnd() override { MoveTo(LiveOpsStates::Finish); }

    DBBool _dbIsJoinPopupShown{"BattlePassJoinPopupShown"};
};

/// Wins earn points.
class BattlePassInProgressState : public BaseBattlePassState {
public:
    BattlePassInProgressState() : BaseBattlePassState(LiveOpsStates::InProgress) {}

    void EnterState() override;
    void ExitState() override;

private:
    void OnTimerEnd() override { MoveTo(LiveOpsStates::Finish); }
};

/// The season is over, and a player who took part has yet to be told.
class BattlePassFinishState : public BaseBattlePassState {
public:
    BattlePassFinishState() : BaseBattlePassState(LiveOpsStates::Finish) {}

    void EnterState() override;
    bool CanShowPopup() const override { return true; }
    void PopupShown() override;
};

/// The season is over, and holds the next one back until all is paid.
class BattlePassRewardState : public BaseBattlePassState {
public:
    BattlePassRewardState() : BaseBattlePassState(LiveOpsStates::Reward) {}

    void EnterState() override {}
    bool CanShowPopup() const override { return Handler().HasUnclaimedRewards(); }
    void PopupShown() override;
};

} // namespace velkit
