#pragma once

#include "Velkit/Clock/IClock.h"
#include "Velkit/StateSubscription/StateSubscription.h"

namespace velkit {

/// Ticks one set of listeners every second of game time, and another every frame.
class ClockSystem final : public Object {
public:
    using Listeners = velkit::StateSubscription<IClock>;
    /// How often the first set is ticked, in game time.
    static constexpr float TickSeconds = 1;

    /// Empties both sets, so listeners subscribe after this, and again after a reload.
    void Initialize();

    Listeners& StateSubscription() { return _stateSubscription; }
    Listeners& FrameStateSubscription() { return _frameStateSubscription; }

private:
    Listeners _stateSubscription;
    Listeners _frameStateSubscription;
    RoutineHandle _secondRoutine;
    RoutineHandle _frameRoutine;
};

} // namespace velkit
