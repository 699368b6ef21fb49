#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Reloading/IReload.h"

namespace velkit {

/// The host of the systems' routines.
class CRRunner final : public Component {};

/// Runs routines for systems, which are not in the scene. An in-place reload stops them all.
class CRRunnerSystem final : public Object, public IReload {
public:
    void Initialize();
    void Uninitialize() override { StopAllCRs(); }

    /// For a system, which lives as long as the application. Nothing starts before `Initialize`.
    RoutineHandle StartCR(Routine cr);
    /// For a view or anything else that may go first: the routine also ends with `owner`.
    RoutineHandle StartCR(const Object& owner, Routine cr);
    /// Stops the run that `running` names, if any, and makes it name the new one.
    void RestartCR(RoutineHandle& running, Routine cr);
    void StopCR(const RoutineHandle& cr) { cr.Stop(); }
    /// Only `StopAllCRs` stops it.
    void StartIndependantCR(Routine cr) { StartCR(std::move(cr)); }
    void StopAllCRs();

private:
    bool CanStart() const;

    Ref<CRRunner> _crRunner;
    /// The routines that have an owner of their own; the host knows the rest.
    std::vector<RoutineHandle> _runningCRs;
};

} // namespace velkit
