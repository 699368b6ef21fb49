#pragma once

#include "Velkit/StateSaving/StateSavingProgressInfo.h"
#include "Velkit/StateSaving/StateSavingSystem.h"
#include "Velkit/StateSaving/SyncRules.h"
#include "platform/IDocumentStore.h"

#include <set>

namespace velkit {

/// The cloud save over the document store: one document for each synced collection, under the attribution id.
class DocumentStoreStateSavingSystem final : public StateSavingSystem {
public:
    void Initialize() override;

    bool IsFetchRequired() const override { return !_isInitialFetchCompleted; }
    bool IsClientOnline() const override { return _isClientOnline; }
    bool IsFetchingInProgress() const override { return _isFetching; }
    bool IsSavingInProgress() const override { return _isSaving; }
    bool IsDeletionInProgress() const override { return _isDeleting; }

    void FetchState(SyncContext context, FetchCallback onFetchCompleted) override;
    void RevokeFetch() override;

    void SaveUserState() override;
    void SaveIAPState() override { SaveFullState(); }
    void SaveFullState();
    bool IsFullSaveRequired() const;
    void DeleteUserState(DeleteCallback onComplete) override;

private:
    using Collections = std::set<DBCollection>;

    static const std::string& UserId();
    static platform::DocumentPath PathOf(DBCollection collection) { return {NameOf(collection), UserId()}; }
    /// The application's document store, looked up at each use. Only once `TakeStoreHandle` has answered true.
    static platform::IDocumentStore& Store() { return platform::Service<platform::IDocumentStore>(); }

    // The store and deletion
    void StartStore();
    /// False until the cloud app is initialised.
    bool TakeStoreHandle();
    Routine ProbeConnection();
    Async<bool> IsStoreReachable();
    Routine RunDeletion(DeleteCallback onComplete);
    Async<bool> DeleteDocuments();

    // Fetching
    Routine RunFetch(SyncContext context);
    Async<StateFetchingResult> InternalFetchUserStateAsync(SyncContext context);
    SyncStatus GetSyncStatus(const Json& fields) const;
    Async<StateFetchingResult> FetchCollectionsAsync(Collections collections);
    StateFetchingResult SettleAsNewPlayer();
    /// A restored document, less a level that no player can have.
    Json WithoutBadLevel(Json fields) const;
    /// A restored document, less the booster tutorials that it says were never given where this device gave them.
    static Json WithoutTutorialsUndone(Json fields);
    void OnFetchCompleted(StateFetchingResult result);

    // Saving
    void SaveCollection(DBCollection collection);
    void SaveStateAsync(const Collections& collections);
    void StartSaveLoop();
    Routine RunSaveLoopAsync();
    Routine SaveCollectionsAsync(Collections collections);
    std::vector<platform::DocumentWrite> Export(const Collections& collections, bool clearsFlags) const;

    const Collections _collections{DBCollection::UserState, DBCollection::IAPRecords, DBCollection::Others};
    StateSavingProgressInfo _infoStatus{DBString("StateSavingProgressInfo")};
    bool _hasStore = false;
    bool _isStoreStarted = false;
    bool _isClientOnline = false;

    FetchCallback _onFetchCompleted;
    bool _isInitialFetchCompleted = false;
    bool _isFetching = false;
    bool _isFetchRevoked = false;
    bool _isLoadingOver = false;
    /// The fetch found that the device is ahead, or was told to push.
    bool _isPushDue = false;
    // The fetch acted on an operator's flag, which the next save of the user state clears.
    bool _sendForceSync = false;
    bool _sendForcePush = false;

    Collections _pendingCollectionsToSave;
    bool _isSaving = false;
    bool _isDeleting = false;
    bool _isDeleted = false;
};

} // namespace velkit
