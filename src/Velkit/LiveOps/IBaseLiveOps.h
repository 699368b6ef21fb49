#pragma once

#include "Velkit/Kit.h"
#include "Velkit/LiveOps/LiveOpsStates.h"

namespace velkit {

struct BaseLiveOpsConfigs;

/// What a state asks of its event.
class IBaseLiveOps {
public:
    virtual ~IBaseLiveOps() = default;

    virtual bool IsUnlocked() = 0;
    /// Runs `timer` at once and then every second. It may leave the state, so call this last on entry.
    virtual void StartStateTimer(Action timer) = 0;
    virtual void StopStateTimer() = 0;
    virtual void TransitionToNextState(LiveOpsStates state) = 0;
    virtual void Reset() = 0;
    virtual void EventFinished() = 0;
    virtual void EventAvailable() = 0;
    virtual const BaseLiveOpsConfigs& GetLiveOpsConfigs() const = 0;
    virtual DateTime GetStartTime() const = 0;
    virtual DateTime GetEndTime() const = 0;
};

} // namespace velkit
