/*
 * Ends a timed state on the first tick at or after its end time, even one already past.
 */
#include "Velkit/LiveOps/BaseLiveOpsState.h"

#include "Velkit/Utility/TimeUtility.h"

namespace velkit {

void BaseLiveOpsState::StartTimer() {
    _liveOps->StartStateTimer([this] { Timer(); });
}

void BaseLiveOpsState::Timer() {
    if (TimeUtility::TimeUtcNow() >= _StateEndTime) {
        OnTimerEnd();
    }
}

} // namespace velkit
