/*
 * Drives the event's cycle: a state begins a period or keeps the running one, and those that wait
 * for its end hand over to Available. UpdateTime has to come before WaitForEndOfPeriod, which
 * takes the end time as it stands.
 */
#include "Velkit/LiveOps/PoolParty/PoolPartyStates.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Utility/TimeUtility.h"
#include "Velkit/Warning/WarningSystem.h"

namespace velkit {

void PoolPartyState::Initialize(IBaseLiveOps& liveOps) {
    BaseLiveOpsState::Initialize(liveOps);
    _Handler = &dynamic_cast<IPoolParty&>(liveOps);
}

// At 09:30 on the 5th this is 12:00 on the 4th; at exactly 12:00 it is already that day's noon.
DateTime PoolPartyState::GetMostRecentNoon() {
    const DateTime now = TimeUtility::TimeUtcNow();
    const DateTime noon = now.Date().AddHours(12);
    return now >= noon ? noon : noon.AddDays(-1);
}

void PoolPartyState::WaitForEndOfPeriod() {
    _StateEndTime = LiveOps().GetEndTime();
    StartTimer();
}

void PoolPartyUnavailableState::Timer() {
    if (LiveOps().IsUnlocked()) {
        LiveOps().TransitionToNextState(LiveOpsStates::Available);
    }
}

void PoolPartyAvailableState::EnterState() {
    // The timer ends at equality too, and would enter this state without end.
    if (LiveOps().GetEndTime() <= TimeUtility::TimeUtcNow()) {
        OpenCycle();
    }
    LiveOps().EventAvailable();
    LiveOps().Reset();
    WaitForEndOfPeriod();
}

void PoolPartyAvailableState::OpenCycle() {
    const DateTime noon = GetMostRecentNoon();
    _Handler->UpdateTime(noon);
    if (_dbPPStarterLastPopupResetTime.GetValue() < noon.EpochSeconds()) {
        _dbIsPPStarterPopupShown.SetValue(false);
        _dbPPStarterLastPopupResetTime.SetValue(noon.EpochSeconds());
    }
}

// The saved flag keeps a restart from extending the period: a one-hour race joined at 10:00 still
// ends at 11:00 after a restart at 10:20.
void PoolPartyPeriodState::BeginPeriodOnce(DateTime start) {
    if (!_dbIsTimeUpdated.GetValue()) {
        _Handler->UpdateTime(start);
        _dbIsTimeUpdated.SetValue(true);
    }
}

void PoolPartyPeriodState::ExitState() {
    PoolPartyState::ExitState();
    _dbIsTimeUpdated.SetValue(false);
}

void PoolPartyProgressState::EnterState() {
    BeginPeriodOnce(TimeUtility::TimeUtcNow());
    Systems().WarningSystem().AddWarning(WarningType::PoolParty);
    WaitForEndOfPeriod();
}

void PoolPartyProgressState::ExitState() {
    PoolPartyPeriodState::ExitState();
    Systems().WarningSystem().RemoveWarning(WarningType::PoolParty);
}

void PoolPartyCoolDownState::EnterState() {
    BeginPeriodOnce(TimeUtility::TimeUtcNow());
    WaitForEndOfPeriod();
}

void PoolPartyFinishState::EnterState() {
    LiveOps().EventFinished();
    // No new period begins here, so the end still counts from the noon set in the reward state.
    WaitForEndOfPeriod();
}

} // namespace velkit
