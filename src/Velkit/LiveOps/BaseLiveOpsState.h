#pragma once

#include "Velkit/LiveOps/IBaseLiveOps.h"
#include "Velkit/StateMachine/BaseState.h"

namespace velkit {

/// One state of an event. The saved state is entered again at every start, so entering must be safe to repeat.
class BaseLiveOpsState : public BaseState<LiveOpsStates> {
public:
    using BaseState::BaseState;

    virtual void Initialize(IBaseLiveOps& liveOps) { _liveOps = &liveOps; }
    void UpdateState() override {}
    virtual void PopupShown() {}
    virtual bool CanShowPopup() const { return false; }

protected:
    IBaseLiveOps& LiveOps() const { return *_liveOps; }

    /// Runs `Timer` at once and then every second. It may leave this state, so call it last on entry.
    void StartTimer();
    void StopTimer() { _liveOps->StopStateTimer(); }
    virtual void Timer();
    virtual void OnTimerEnd() {}

    DateTime _StateEndTime;

private:
    /// The event owns its states.
    Ref<IBaseLiveOps> _liveOps;
};

} // namespace velkit
