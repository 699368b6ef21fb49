/*
 * Restores the player's state from the document store, or finds that no restore is needed.
 * FetchState checks the preconditions and starts RunFetch, which reads the user state document,
 * derives a sync status from it and, if that asks for a restore, fetches the synced collections
 * and loads them into DBManager. The outcome goes to OnFetchCompleted, which settles the write
 * gate, calls the caller back and starts the save that the outcome calls for. Saves stay blocked
 * until a fetch has settled how device and cloud stand.
 */
#include "Velkit/Booster/BaseBooster.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Reloading/ApplicationReloaderSystem.h"
#include "Velkit/Sdk/AttributionInit.h"
#include "Velkit/StateSaving/DocumentStoreStateSavingSystem.h"
#include "Velkit/Utility/Utility.h"

namespace velkit {

using enum StateFetchingResult;

// The callback is not called in every case: a request during a running fetch, or a loading fetch
// after loading is over, is dropped silently, while an unavailable system is answered at once with
// SystemUnavailable.
void DocumentStoreStateSavingSystem::FetchState(SyncContext context, FetchCallback onFetchCompleted) {
    DebugLogInfo("FetchState() called!");
    if (_isFetching) {
        DebugLogInfo("FetchState() is already fetching!");
        return;
    }
    // A restore now would change the state under the running systems; the reload system fetches instead.
    if (context == SyncContext::SyncDuringLoading && _isLoadingOver) {
        return;
    }
    const bool isInternetAvailable = Utility::IsInternetAvailable();
    if (!IsEnabled() || !isInternetAvailable || _isDeleting || _isDeleted || !TakeStoreHandle()) {
        DebugLogInfo("FetchState() IsEnabled = {} | Internet Available: {}", IsEnabled(), isInternetAvailable);
        Invoke(onFetchCompleted, SystemUnavailable);
        return;
    }
    StartStore();
    _onFetchCompleted = std::move(onFetchCompleted);
    StartRoutine(*this, RunFetch(context));
}

void DocumentStoreStateSavingSystem::RevokeFetch() {
    // Set even when no fetch is running, so that a SyncDuringLoading request made later is
    // ignored.
    _isLoadingOver = true;
    if (_isFetching && !_isInitialFetchCompleted) {
        DebugLogInfo("RevokeFetch() called!");
        _isFetchRevoked = true;
    }
}

Routine DocumentStoreStateSavingSystem::RunFetch(SyncContext context) {
    _isFetching = true;
    _isFetchRevoked = false;
    // This result stands if reading the user state throws.
    StateFetchingResult result = UserStateFetchFailed;
    try {
        result = co_await InternalFetchUserStateAsync(context);
    } catch (const std::exception& error) {
        Log::Error("[ERR] {}", error.what());
    }
    // After a failed restore or without a user id, IsFetchRequired stays true and SaveStateAsync
    // keeps refusing. UpToDate and UserDoesNotExist count as completed.
    _isInitialFetchCompleted = !IsRestoreFailed(result) && result != UserIdNotSet;
    // Cleared before anybody is told, so that no one waits for a report that has already been made.
    _isFetching = false;

    OnFetchCompleted(result);
    // The push waits until here because SaveStateAsync would refuse it before
    // _isInitialFetchCompleted is set.
    if (std::exchange(_isPushDue, false)) {
        SaveFullState();
    }
}

Async<StateFetchingResult> DocumentStoreStateSavingSystem::InternalFetchUserStateAsync(SyncContext context) {
    DebugLogInfo("InternalFetchUserStateAsync() called!");
    co_await AttributionInit::WaitUntilInitialized();
    if (UserId().empty()) {
        co_return UserIdNotSet;
    }
    const platform::DocumentSnapshot snapshot = co_await Store().Get(PathOf(DBCollection::UserState));
    // A cached copy says nothing about the cloud's present state, so it is treated as a lost
    // connection.
    if (snapshot.IsFromCache) {
        co_return FailedConnectivity;
    }
    if (!snapshot.Fields) {
        co_return SettleAsNewPlayer();
    }

    const SyncStatus status = GetSyncStatus(*snapshot.Fields);
    _sendForceSync = status == SyncStatus::ForceSync;
    _sendForcePush = status == SyncStatus::ForcePush;
    _IsRestoreRequired = false;
    DebugLogInfo("InternalFetchUserStateAsync() syncStatus = {}", status);
    DebugLogInfo("InternalFetchUserStateAsync() _sendForceSync = {}", _sendForceSync);
    // Only ForceSync and FetchState lead to a restore. Of the rest, AllSet needs nothing more, and
    // any other status, such as ForcePush, makes RunFetch push the full state.
    if (status != SyncStatus::ForceSync && status != SyncStatus::FetchState) {
        _isPushDue = status != SyncStatus::AllSet;
        co_return UpToDate;
    }

    // During play the popup appears before the documents are fetched, and the flag keeps the write
    // gate shut after a successful restore.
    if (context == SyncContext::SyncDuringGameplay) {
        _IsRestoreRequired = true;
        Systems().ApplicationReloaderSystem().ShowRestorePopup();
    }
    // An earlier fetch may have left this true. While it is false, saves are held back and
    // RevokeFetch can still cancel.
    _isInitialFetchCompleted = false;
    // Caught here and not in RunFetch, so that a failure after the user state was read is reported
    // as FullFetchFailed instead of UserStateFetchFailed.
    try {
        co_return co_await FetchCollectionsAsync(_collections);
    } catch (const std::exception& error) {
        Log::Error("[ERR] {}", error.what());
        co_return FullFetchFailed;
    }
}

SyncStatus DocumentStoreStateSavingSystem::GetSyncStatus(const Json& fields) const {
    const auto logFlag = [&](std::string_view check, std::string_view key, std::string_view name) {
        DebugLogInfo("{}() called!", check);
        if (fields.Find(key)) {
            DebugLogInfo("{}() | {} = {}", check, name, SyncRules::IsFlagSet(fields, key));
        } else {
            DebugLogInfo("{}() _{}Key not found!", check, key);
        }
    };
    logFlag("IsForceSave", SyncRules::ForcePushKey, "forcePush");
    logFlag("IsForceSync", SyncRules::ForceSyncKey, "forceSync");
    return SyncRules::GetSyncStatus(Settings(), fields, _dbCurrentLevel.GetKey(), CurrentLevel());
}

Async<StateFetchingResult> DocumentStoreStateSavingSystem::FetchCollectionsAsync(Collections collections) {
    // The documents are gathered first and loaded only after the last has arrived. A lost
    // connection, a missing user state or a revoked fetch therefore leaves the device's state as
    // it was.
    std::vector<Json> documents;
    for (const DBCollection collection : collections) {
        const platform::DocumentSnapshot snapshot = co_await Store().Get(PathOf(collection));
        if (snapshot.IsFromCache) {
            co_return FailedConnectivity;
        }
        // A missing document is skipped, except for the user state, whose absence means a new
        // player.
        if (snapshot.Fields) {
            documents.push_back(WithoutTutorialsUndone(WithoutBadLevel(*snapshot.Fields)));
        } else if (collection == DBCollection::UserState) {
            co_return SettleAsNewPlayer();
        }
    }
    if (_isFetchRevoked) {
        co_return FetchingCancelled;
    }

    // Compares what was asked for, not what was found: three of three collections is full even if
    // one had no document.
    const bool isFull = collections.size() == _collections.size();
    _infoStatus.UpdateFetchingProgress(isFull);
    for (const Json& fields : documents) {
        DBManager::LoadJsonData(fields);
    }
    DBManager::SetWriteGateOpen(false);
    co_return isFull ? FetchedAllDocuments : FetchedFewDocuments;
}

Json DocumentStoreStateSavingSystem::WithoutBadLevel(Json fields) const {
    const std::string& key = _dbCurrentLevel.GetKey();
    const Json* level = fields.Find(key);
    // The integer test comes first, so a level stored as another type is dropped like one out of
    // range and never reaches AsInt64.
    if (level && !(level->IsInteger() && IsLevelInRange(level->AsInt64()))) {
        // As on the device, a level that no player can have is absent: the device keeps its own.
        Log::Warning("The cloud's {} is out of range and was not restored: {}", key, level->Dump());
        fields.AsObject().Remove(key);
    }
    return fields;
}

Json DocumentStoreStateSavingSystem::WithoutTutorialsUndone(Json fields) {
    // A booster's tutorial spends one of the player's stock. Given again after a restore, the player would pay for a
    // lesson already learnt, so a tutorial once given on this device stays given.
    for (const BoosterType type : EnumValues<BoosterType>()) {
        const std::string key = BaseBooster::TutorialShownKey(type);
        const auto variable = DBManager::Find(key);
        // With 0 in the cloud and 1 on the device, the key is removed and the device keeps its 1.
        // With 1 in the cloud, or no 1 on the device, the cloud's field is left in.
        if (fields.Find(key) && !SyncRules::IsFlagSet(fields, key) && variable && variable->Export() == Json(1)) {
            Log::Info("The cloud's {} is unset, but this device gave that tutorial: it stays given", key);
            fields.AsObject().Remove(key);
        }
    }
    return fields;
}

StateFetchingResult DocumentStoreStateSavingSystem::SettleAsNewPlayer() {
    // With nothing in the cloud there is nothing left to recover, so this is recorded as a full
    // fetch.
    _infoStatus.UpdateFetchingProgress(true);
    return UserDoesNotExist;
}

void DocumentStoreStateSavingSystem::OnFetchCompleted(StateFetchingResult result) {
    DebugLogInfo("OnFetchCompleted() with result: {}", result);
    // Dropping the requirement lets the gate below open again; otherwise writes would stay blocked
    // for a restore that did not come.
    if (IsRestoreFailed(result)) {
        _IsRestoreRequired = false;
    }
    if (!_IsRestoreRequired) {
        DBManager::SetWriteGateOpen(true);
    }
    // Taken out before the call, so a callback that starts another fetch can store its own without
    // it being overwritten. A revoked fetch drops its callback here.
    const FetchCallback callback = std::exchange(_onFetchCompleted, nullptr);
    if (_isFetchRevoked) {
        return;
    }

    DebugLogInfo("OnFetchCompleted() _sendForceSync = {}", _sendForceSync);
    if (_sendForceSync) {
        SaveUserState();
    }
    Guarded([&] { Invoke(callback, result); });
    if (result == UserIdNotSet) {
        Log::Warning("User id is not set!");
    } else if (result == UserDoesNotExist) {
        SaveFullState();
    }
}

} // namespace velkit
