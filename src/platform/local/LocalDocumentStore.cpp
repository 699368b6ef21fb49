/*
 * Serves documents from one shared DocumentFile. Reads and writes pass through the same request
 * queue in the order asked, so a read requested after a commit runs after it.
 */
#include "platform/local/DocumentFile.h"
#include "platform/local/LocalService.h"

namespace platform {
namespace {

const ServiceName Name("documents");

class LocalDocumentStore final : public LocalService, public IDocumentStore {
public:
    LocalDocumentStore() : LocalService(Name) {}

    void SetPersistenceEnabled(bool isEnabled) override { _isCacheEnabled = isEnabled; }

    Future<DocumentSnapshot> Get(DocumentPath path, Source source) override {
        return AnswerInAnyState([this, path, source]() -> DocumentSnapshot {
            // Offline, only a Default read is answered, with true as the second value; it finds no
            // document when the cache is disabled. A read from another source falls through to
            // RequireWorking and fails, as does any read while the service is failing.
            if (State() == ServiceState::Offline && source == Source::Default) {
                return {_isCacheEnabled ? DocumentFile::Get().Read(path) : std::nullopt, true};
            }
            RequireWorking();
            return {DocumentFile::Get().Read(path), false};
        });
    }

    Future<> Commit(std::vector<DocumentWrite> batch) override {
        // The batch moves into the work because that runs on a later frame, after this call has
        // returned.
        return Answer([batch = std::move(batch)] { DocumentFile::Get().Merge(batch); });
    }

    Future<> Delete(DocumentPath path) override {
        return Answer([path] { DocumentFile::Get().Delete(path); });
    }

private:
    bool _isCacheEnabled = true;
};

} // namespace

std::unique_ptr<IDocumentStore> IDocumentStore::CreateDefault() {
    return std::make_unique<LocalDocumentStore>();
}

} // namespace platform
