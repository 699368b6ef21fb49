/*
 * Writes the player's state to the document store. Each kind of save ends in SaveStateAsync, which
 * refuses while the cloud state is unseen or a restore is due, and otherwise adds its collections
 * to a pending set. One loop empties that set batch by batch, so several requests made during a
 * commit share the next one. Deletion holds the loop back through _isDeleting and _isDeleted.
 */
#include "Velkit/Sdk/AttributionInit.h"
#include "Velkit/StateSaving/DocumentStoreStateSavingSystem.h"
#include "Velkit/Utility/TimeUtility.h"

namespace velkit {
namespace {

std::string Describe(const std::set<DBCollection>& collections) {
    return ToJson(std::vector(collections.begin(), collections.end())).DumpIndented();
}

} // namespace

void DocumentStoreStateSavingSystem::SaveUserState() {
    // An operator's flag bypasses the save window, since it is cleared by a save of the user
    // state.
    if (_sendForceSync || _sendForcePush ||
        SyncRules::IsInSaveWindow(Settings(), CurrentLevel(), _dbUserStateLastSavingLevel)) {
        SaveCollection(DBCollection::UserState);
    }
}

bool DocumentStoreStateSavingSystem::IsFullSaveRequired() const {
    return SyncRules::IsFullSaveRequired(Settings(), CurrentLevel(), TimeUtility::CurrentEpochTime(),
                                         _infoStatus.LastFullSaveTime);
}

void DocumentStoreStateSavingSystem::SaveCollection(DBCollection collection) {
    const bool isFull = IsFullSaveRequired();
    DebugLogInfo("SaveCollection() called! for collection {} | IsFullSaveRequired: {}", collection, isFull);
    // The full set includes the user state, so a full save that is due takes the place of the
    // smaller one.
    if (isFull) {
        SaveFullState();
    } else {
        SaveStateAsync({collection});
    }
}

void DocumentStoreStateSavingSystem::SaveFullState() {
    DebugLogInfo("SaveFullState() called!");
    SaveStateAsync(_collections);
}

void DocumentStoreStateSavingSystem::SaveStateAsync(const Collections& collections) {
    DebugLogInfo("SaveStateAsync() | {} | IsFetchRequired = {}", Describe(collections), IsFetchRequired());
    // The device never writes over a cloud state that it has not seen.
    if (!IsEnabled() || IsFetchRequired() || IsRestoreRequired()) {
        return;
    }
    if (collections.contains(DBCollection::UserState)) {
        // Set at the request, not after the commit, so a further SaveUserState call is judged
        // against this level while the first is still in flight.
        _dbUserStateLastSavingLevel.SetValue(CurrentLevel());
    }
    // Being a set, it holds each collection once: UserState asked for twice and then a full save
    // still gives three documents.
    _pendingCollectionsToSave.insert(collections.begin(), collections.end());
    StartSaveLoop();
}

void DocumentStoreStateSavingSystem::StartSaveLoop() {
    // Returning here loses nothing from the pending set. A running loop picks it up, and
    // RunDeletion calls again when a deletion ends; after a successful one, no loop starts any
    // more.
    if (!_pendingCollectionsToSave.empty() && !_isSaving && !_isDeleting && !_isDeleted) {
        StartRoutine(*this, RunSaveLoopAsync());
    }
}

// One commit is in flight at a time; what is asked for meanwhile goes into the next.
Routine DocumentStoreStateSavingSystem::RunSaveLoopAsync() {
    DebugLogInfo("RunSaveLoopAsync()");
    _isSaving = true;
    try {
        // The caller may be halfway through a change, such as a purchase whose reward is yet to be given.
        co_await EndOfFrame();
        while (!_pendingCollectionsToSave.empty() && !_isDeleting) {
            // The set is emptied before the commit is awaited. Clearing it afterwards would lose
            // the requests made meanwhile.
            co_await SaveCollectionsAsync(std::exchange(_pendingCollectionsToSave, {}));
        }
    } catch (const std::exception& error) {
        Log::Error("[ERR] Save pipeline failed - {}", error.what());
    }
    // Reached after a failure too. If it stayed true, no later loop could start and
    // DeleteDocuments would wait forever.
    _isSaving = false;
}

Routine DocumentStoreStateSavingSystem::SaveCollectionsAsync(Collections collections) {
    DebugLogInfo("SaveCollectionsAsync() | {}", Describe(collections));
    co_await AttributionInit::WaitUntilInitialized();
    if (UserId().empty()) {
        co_return;
    }
    // Only the user state document carries the flags. The decision is kept in a local so that the
    // export and the reset after the commit agree.
    const bool clearsFlags = (_sendForceSync || _sendForcePush) && collections.contains(DBCollection::UserState);
    try {
        co_await Store().Commit(Export(collections, clearsFlags));
    } catch (const std::exception& error) {
        Log::Error("[ERR] State failed to write on server - {}", error.what());
        // Leaving here keeps the flags set, so the next save of the user state tries again to
        // clear them.
        co_return;
    }
    if (clearsFlags) {
        _sendForceSync = false;
        _sendForcePush = false;
        DebugLogInfo("_sendForceSync | _sendForcePush is reverted as the commit is done successfully!");
    }
    _infoStatus.UpdateSavingProgress(collections.size() == _collections.size());
}

std::vector<platform::DocumentWrite> DocumentStoreStateSavingSystem::Export(const Collections& collections,
                                                                            bool clearsFlags) const {
    std::vector<platform::DocumentWrite> batch;
    for (const DBCollection collection : collections) {
        DebugLogInfo("trying to save collection | {}", collection);
        // Read when the batch is built, so the commit carries the values of that moment and not
        // those of the request.
        Json fields = DBManager::GetJsonData(collection);
        if (clearsFlags && collection == DBCollection::UserState) {
            fields[SyncRules::ForceSyncKey] = false;
            fields[SyncRules::ForcePushKey] = false;
            DebugLogInfo("_sendForceSync is marked false so it can be save on the document store in this commit");
        }
        // The flags are added before this test, so a user state with no other data is still
        // written when they need clearing.
        if (fields.AsObject().empty()) {
            DebugLogInfo("save collection doesn't have any data to save");
        } else {
            batch.push_back({PathOf(collection), std::move(fields)});
        }
    }
    return batch;
}

} // namespace velkit
