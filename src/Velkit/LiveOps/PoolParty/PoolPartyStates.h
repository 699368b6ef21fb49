#pragma once

#include "Velkit/LiveOps/BaseLiveOpsState.h"
#include "Velkit/LiveOps/PoolParty/PoolPartyData.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

/// What the pool party's states ask of it.
class IPoolParty {
public:
    virtual ~IPoolParty() = default;
    /// Begins the current state's period at `time`.
    virtual void UpdateTime(DateTime time) = 0;
};

/// A state of the pool party. Unless it says otherwise, it gives way to `Available` when its period ends.
class PoolPartyState : public BaseLiveOpsState {
public:
    PoolPartyState(LiveOpsStates key, int stateDuration) : BaseLiveOpsState(key), _StateDuration(stateDuration) {}

    void Initialize(IBaseLiveOps& liveOps) override;
    void ExitState() override { StopTimer(); }
    /// Seconds.
    int StateDuration() const { return _StateDuration; }
    /// The last 12:00 UTC, where a day's cycle begins.
    static DateTime GetMostRecentNoon();

protected:
    void OnTimerEnd() override { LiveOps().TransitionToNextState(LiveOpsStates::Available); }
    void WaitForEndOfPeriod();

    Ref<IPoolParty> _Handler;

private:
    int _StateDuration;
};

class PoolPartyUnavailableState final : public PoolPartyState {
public:
    PoolPartyUnavailableState() : PoolPartyState(LiveOpsStates::Unavailable, 0) {}
    void EnterState() override { StartTimer(); }

private:
    void Timer() override;
};

class PoolPartyAvailableState final : public PoolPartyState {
public:
    explicit PoolPartyAvailableState(int duration) : PoolPartyState(LiveOpsStates::Available, duration) {}
    void EnterState() override;
    bool CanShowPopup() const override { return !_dbIsPPStarterPopupShown.GetValue(); }
    void PopupShown() override { _dbIsPPStarterPopupShown.SetValue(true); }

private:
    void OpenCycle();

    DBBool _dbIsPPStarterPopupShown{"PoolPartyStarterPopupShown"};
    DBLong _dbPPStarterLastPopupResetTime{"PoolPartyStarterPopupResetTime"};
};

/// A state whose period begins when it is first entered, and not again when the game starts in it.
class PoolPartyPeriodState : public PoolPartyState {
public:
    PoolPartyPeriodState(LiveOpsStates key, int duration, std::string_view flagKey)
        : PoolPartyState(key, duration), _dbIsTimeUpdated(flagKey) {}
    void ExitState() override;

protected:
    void BeginPeriodOnce(DateTime start);

private:
    DBBool _dbIsTimeUpdated;
};

class PoolPartyProgressState final : public PoolPartyPeriodState {
public:
    explicit PoolPartyProgressState(int duration)
        : PoolPartyPeriodState(LiveOpsStates::InProgress, duration, "PoolPartyProgressTimeUpdated") {}
    void EnterState() override;
    void ExitState() override;
};

class PoolPartyCoolDownState final : public PoolPartyPeriodState {
public:
    explicit PoolPartyCoolDownState(int duration)
        : PoolPartyPeriodState(LiveOpsStates::CoolDown, duration, "PoolPartyCoolDownTimeUpdated") {}
    void EnterState() override;
};

/// The prize waits for as long as it takes.
class PoolPartyRewardState final : public PoolPartyPeriodState {
public:
    explicit PoolPartyRewardState(int duration)
        : PoolPartyPeriodState(LiveOpsStates::Reward, duration, "PoolPartyRewardTimeUpdated") {}
    void EnterState() override { BeginPeriodOnce(GetMostRecentNoon()); }
    bool CanShowPopup() const override { return true; }
    void PopupShown() override { LiveOps().TransitionToNextState(LiveOpsStates::Finish); }
};

/// Lasts until the cycle in which the race was won has ended.
class PoolPartyFinishState final : public PoolPartyState {
public:
    explicit PoolPartyFinishState(int duration) : PoolPartyState(LiveOpsStates::Finish, duration) {}
    void EnterState() override;
};

} // namespace velkit
