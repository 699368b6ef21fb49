/*
 * Starts and stops routines on behalf of systems, using one host component under the root node.
 * Routines without an owner run on that host, while those with an owner run on the owner and are
 * tracked by handle, so StopAllCRs has to go through both groups.
 */
#include "Velkit/CRRunner/CRRunnerSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Reloading/ApplicationReloaderSystem.h"

namespace velkit {

void CRRunnerSystem::Initialize() {
    // A repeated call returns here, which keeps a single host and a single reload subscription.
    if (_crRunner) {
        return;
    }
    _crRunner = Node::Root().AddChild("CRRunner").Add<CRRunner>();
    Systems().ApplicationReloaderSystem().ReloadSubscription().Subscribe(*this);
}

RoutineHandle CRRunnerSystem::StartCR(Routine cr) {
    return CanStart() ? _crRunner->StartRoutine(std::move(cr)) : RoutineHandle();
}

RoutineHandle CRRunnerSystem::StartCR(const Object& owner, Routine cr) {
    // The host's state gates owned routines too, although they don't run on it.
    if (!CanStart()) {
        return {};
    }
    const RoutineHandle started = StartRoutine(owner, std::move(cr));
    // Finished handles are dropped at each start, so the list doesn't grow for as long as the
    // application runs.
    std::erase_if(_runningCRs, [](const RoutineHandle& running) { return !running.IsRunning(); });
    _runningCRs.push_back(started);
    return started;
}

void CRRunnerSystem::RestartCR(RoutineHandle& running, Routine cr) {
    // The old run is stopped before its handle is overwritten. If the new one can't start,
    // `running` ends up as an empty handle.
    StopCR(running);
    running = StartCR(std::move(cr));
}

void CRRunnerSystem::StopAllCRs() {
    if (_crRunner) {
        _crRunner->StopAllRoutines();
    }
    // The list is swapped out before the loop, so a routine started while others are being stopped
    // would not disturb the iteration.
    for (const RoutineHandle& running : std::exchange(_runningCRs, {})) {
        running.Stop();
    }
}

bool CRRunnerSystem::CanStart() const {
    if (!_crRunner) {
        Log::Error("CRRunnerSystem: _crRunner is null!");
        return false;
    }
    if (!_crRunner->GetNode().IsActiveInHierarchy()) {
        Log::Warning("CRRunnerSystem: the engine returned no routine. Is _crRunner active?");
        return false;
    }
    return true;
}

} // namespace velkit
