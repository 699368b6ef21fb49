/*
 * Drives two endless loops, one per listener set, that notify the listeners and then wait for a
 * second or a frame. Initialize needs the routine runner to be initialized already, or neither
 * loop starts.
 */
#include "Velkit/Clock/ClockSystem.h"

#include "Velkit/CRRunner/CRRunnerSystem.h"
#include "Velkit/Configurations/Systems.h"

namespace velkit {
namespace {

/// Ends with the clock, whose listeners it ticks.
Routine TickForever(Ref<ClockSystem> clock, ClockSystem::Listeners& (ClockSystem::*listeners)(), Wait period) {
    while (clock) {
        (*clock.*listeners)().Notify(&IClock::Tick);
        co_await period;
    }
}

} // namespace

void ClockSystem::Initialize() {
    _stateSubscription.ClearAll();
    _frameStateSubscription.ClearAll();

    CRRunnerSystem& runner = Systems().CRRunnerSystem();
    // Restarting through the stored handle ends the previous loop, so a second Initialize doesn't
    // leave listeners ticked twice per period.
    runner.RestartCR(_secondRoutine, TickForever(*this, &ClockSystem::StateSubscription, Seconds(TickSeconds)));
    runner.RestartCR(_frameRoutine, TickForever(*this, &ClockSystem::FrameStateSubscription, NextFrame()));
}

} // namespace velkit
