/*
 * Manages the connection to the document store and the deletion of the player's cloud documents.
 * StartStore takes effect once, whether Initialize or FetchState gets there first, and starts a
 * probe that keeps _isClientOnline current. Deletion and saving exclude each other: a deletion
 * blocks new commits, waits for the one in flight, and only then removes the documents.
 */
#include "Velkit/StateSaving/DocumentStoreStateSavingSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Reloading/ApplicationReloaderSystem.h"
#include "Velkit/Sdk/AttributionInit.h"
#include "Velkit/Sdk/CloudInit.h"

namespace velkit {

using platform::IDocumentStore;

void DocumentStoreStateSavingSystem::Initialize() {
    // From here on, FetchState ignores a request made with SyncDuringLoading.
    _isLoadingOver = true;
    StartStore();
}

const std::string& DocumentStoreStateSavingSystem::UserId() {
    return AttributionInit::AdId();
}

void DocumentStoreStateSavingSystem::StartStore() {
    if (!std::exchange(_isStoreStarted, true)) {
        Systems().ApplicationReloaderSystem().ReloadSubscription().Subscribe(*this);
        // Not on the routine runner, since the probe outlives a reload.
        StartRoutine(*this, ProbeConnection());
    }
}

bool DocumentStoreStateSavingSystem::TakeStoreHandle() {
    if (!_hasStore && CloudInit::IsInitialized()) {
        _hasStore = true;
        // Done once, when the handle is first taken and before Store() is used for any read or
        // write.
        Store().SetPersistenceEnabled(false);
    }
    return _hasStore;
}

Routine DocumentStoreStateSavingSystem::ProbeConnection() {
    co_await Until([this] { return TakeStoreHandle(); });
    while (true) {
        const bool isOnline = co_await IsStoreReachable();
        if (std::exchange(_isClientOnline, isOnline) != isOnline) {
            DebugLogInfo("Document Store Connection Updated: {}", isOnline);
        }
        co_await RealSeconds(CheckConnectionAfterSeconds());
    }
}

Async<bool> DocumentStoreStateSavingSystem::IsStoreReachable() {
    try {
        // Asking the server rules out a cached answer. The document need not exist, since only an
        // exception counts as unreachable.
        co_await Store().Get({NameOf(DBCollection::UserState), "ping"}, IDocumentStore::Source::Server);
        co_return true;
    } catch (const std::exception&) {
        co_return false;
    }
}

void DocumentStoreStateSavingSystem::DeleteUserState(DeleteCallback onComplete) {
    if (!IsEnabled()) {
        // Nothing was deleted, and the caller still hears so.
        Invoke(onComplete, false);
        return;
    }
    // The first obstacle that applies is the one logged; each of them answers the caller with
    // false.
    const char* obstacle = !_isClientOnline ? "Client is offline"
                           : _isFetching    ? "fetching in progress!"
                           : _isDeleting    ? "deletion in progress!"
                                            : nullptr;
    if (obstacle) {
        DebugLogInfo("DeleteUserState() {}", obstacle);
        Invoke(onComplete, false);
        return;
    }
    StartRoutine(*this, RunDeletion(std::move(onComplete)));
}

Routine DocumentStoreStateSavingSystem::RunDeletion(DeleteCallback onComplete) {
    // Set before DeleteDocuments waits, so that the save loop ends after its current commit
    // instead of taking up further requests.
    _isDeleting = true;
    const bool isDeleted = co_await DeleteDocuments();
    _isDeleting = false;
    // Once true it stays true, and StartSaveLoop then starts nothing.
    _isDeleted |= isDeleted;
    // After a failure, the saves that were held back go out.
    StartSaveLoop();
    Invoke(onComplete, isDeleted);
}

Async<bool> DocumentStoreStateSavingSystem::DeleteDocuments() {
    // A commit still on its way would bring the documents back.
    co_await Until([this] { return !_isSaving; });
    co_await AttributionInit::WaitUntilInitialized();
    if (UserId().empty()) {
        co_return false;
    }
    std::vector<Future<>> deletions;
    // All deletions are started before the first is awaited, so a failure in one does not keep the
    // others from being tried.
    for (const DBCollection collection : _collections) {
        deletions.push_back(Store().Delete(PathOf(collection)));
    }
    for (const Future<>& deletion : deletions) {
        co_await UntilDone(deletion);
    }

    // One failure makes the whole deletion a failure, and only the first is logged.
    const auto failed = std::ranges::find_if_not(deletions, &Future<>::Succeeded);
    if (failed != deletions.end()) {
        Log::Error("[ERR] {}", failed->ErrorMessage());
    }
    co_return failed == deletions.end();
}

} // namespace velkit
