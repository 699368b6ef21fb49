#include "Velkit/StateSaving/StateSavingSystem.h"

namespace velkit {

void StateSavingSystem::PreInitialize() {
    _defaultData.Register(Settings(), [this](const StateSavingRemoteData& data) {
        _config.Settings = data;
        Log::Info("STATE SAVING PAYLOAD{}", _defaultData.Payload().Dump());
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
