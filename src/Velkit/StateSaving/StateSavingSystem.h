#pragma once

#include "Velkit/Level/LevelCounter.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Reloading/IReload.h"
#include "Velkit/Remote/RemoteTopic.h"
#include "Velkit/StateSaving/StateFetchingResult.h"
#include "Velkit/StateSaving/StateSavingRemoteData.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

/// The cloud save: copies the persisted variables to the cloud, and back when the cloud is further on.
class StateSavingSystem : public Object, public IModule, public IReload, public IPreInitializor {
public:
    using FetchCallback = std::function<void(StateFetchingResult)>;
    using DeleteCallback = std::function<void(bool isDeleted)>;

    void PreInitialize() override;
    void LevelComplete() override { SaveUserState(); }
    /// The reload has come: the restored values are the game's own now.
    void Uninitialize() override;

    bool IsEnabled() const { return Settings().IsEnabled; }
    /// The cloud's state is not known yet, so nothing may be saved over it.
    virtual bool IsFetchRequired() const = 0;
    /// A restore during play waits for the reload.
    bool IsRestoreRequired() const { return _IsRestoreRequired; }
    /// While this holds, purchases are refused.
    bool IsGameReloadRequired() const { return IsEnabled() && (IsFetchRequired() || IsRestoreRequired()); }
    bool CanWriteDBVariables() const { return DBManager::IsWriteGateOpen(); }

    virtual bool IsClientOnline() const = 0;
    virtual bool IsFetchingInProgress() const = 0;
    virtual bool IsSavingInProgress() const = 0;
    virtual bool IsDeletionInProgress() const = 0;
    bool IsSyncInProgress() const { return IsFetchingInProgress() || IsSavingInProgress(); }
    int CheckConnectionAfterSeconds() const { return _config.CheckConnectionAfterSeconds; }

    /// Settles the player's cloud state. The callback is never called when a fetch is already running, when the fetch
    /// is revoked, or when the loading screen asks after it has given up.
    virtual void FetchState(SyncContext context, FetchCallback onFetchCompleted);
    /// The loading screen stops waiting. What is left unsettled is fetched during play.
    virtual void RevokeFetch() = 0;

    /// Saves when the level lies in the save window.
    virtual void SaveUserState() = 0;
    /// Saves everything, since the purchase records changed.
    virtual void SaveIAPState() = 0;
    /// Deletes the cloud's documents; once that succeeds nothing is saved until exit. Ask `IsEnabled` first: when it
    /// is false there is no answer. The caller erases the device, with `Preferences().DeleteAllUntilExit()`.
    virtual void DeleteUserState(DeleteCallback onComplete) = 0;

protected:
    const StateSavingRemoteData& Settings() const { return _config.Settings; }

    template <class... Values> void DebugLogInfo(fmt::format_string<Values...> format, Values&&... values) const {
        if (_config.EnableLogs) {
            Log::Info("<color=#FFA500>📦[StateSavingSystem]</color> <color=#F86C71>{}</color>",
                      fmt::format(format, std::forward<Values>(values)...));
        }
    }

    /// The player's level, as the level system reads it.
    int CurrentLevel() const { return ReadLevelCounter(_dbCurrentLevel); }

    DBInt _dbUserStateLastSavingLevel{"UserStateLastSavingLevel"};
    DBInt _dbCurrentLevel{"CurrentLevel"};
    bool _IsRestoreRequired = false;

private:
    struct Config {
        StateSavingRemoteData Settings;
        bool EnableLogs = false;
        int CheckConnectionAfterSeconds = 5;
        RECORD_FIELDS(Settings, EnableLogs, CheckConnectionAfterSeconds);
    };

    Config _config = LoadConfig<Config>("StateSaving");
    RemoteTopic<StateSavingRemoteData> _defaultData{"StateSaving_System"};
};

} // namespace velkit
