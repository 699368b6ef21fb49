#include "Velkit/StateSaving/StateSavingSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Reloading/ApplicationReloaderSystem.h"

namespace velkit {

void StateSavingSystem::PreInitialize() {
    _defaultData.Register(Settings(), [this](const StateSavingRemoteData& data) {
        const bool isSwitchedOn = data.IsEnabled && !IsEnabled();
        _config.Settings = data;
        Log::Info("STATE SAVING PAYLOAD{}", _defaultData.Payload().Dump());
        // Switched on after the loading screen, the cloud state is as unsettled as after a start without a
        // connection, and purchases wait for it: it is settled during play in the same way.
        if (isSwitchedOn) {
            Systems().ApplicationReloaderSystem().CheckForReloading();
        }
    });
}

void StateSavingSystem::Uninitialize() {
    _IsRestoreRequired = false;
    DBManager::SetWriteGateOpen(true);
}

void StateSavingSystem::FetchState(SyncContext context, FetchCallback onFetchCompleted) {
    Invoke(onFetchCompleted, StateFetchingResult::SystemUnavailable);
}

} // namespace velkit
