#include "Velkit/Clock/ClockSystem.h"

#include "Velkit/CRRunner/CRRunnerSystem.h"
#include "Velkit/Configurations/Systems.h"

namespace velkit {
namespace {

Routine TickForever(ClockSystem::Listeners& listeners, Wait period) {
    while (true) {
        listeners.Notify(&IClock::Tick);
        co_await period;
    }
}

} // namespace

void ClockSystem::Initialize() {
    _stateSubscription.ClearAll();
    _frameStateSubscription.ClearAll();

    CRRunnerSystem& runner = Systems().CRRunnerSystem();
    runner.RestartCR(_secondRoutine, TickForever(_stateSubscription, Seconds(1)));
    runner.RestartCR(_frameRoutine, TickForever(_frameStateSubscription, NextFrame()));
}

} // namespace velkit
