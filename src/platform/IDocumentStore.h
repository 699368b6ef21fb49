#pragma once

#include "platform/Service.h"

namespace platform {

struct DocumentPath {
    std::string Collection;
    std::string Id;
};

struct DocumentSnapshot {
    /// The document's fields; nothing when it does not exist.
    std::optional<Json> Fields;
    /// The server was not reached, so this says nothing about what it holds.
    bool IsFromCache = false;
};

struct DocumentWrite {
    DocumentPath Path;
    Json Fields;
};

/// The cloud's documents: flat objects by collection and id. A field keeps its type, so 1.0 stays a float.
class IDocumentStore {
public:
    /// `Default` falls back to the cache when the server is out of reach; `Server` fails instead.
    enum class Source { Default, Server };

    static std::unique_ptr<IDocumentStore> CreateDefault();
    virtual ~IDocumentStore() = default;

    virtual void SetPersistenceEnabled(bool isEnabled) = 0;
    virtual Future<DocumentSnapshot> Get(DocumentPath path, Source source = Source::Default) = 0;
    /// Merges each write's fields into its document, all of them or none.
    virtual Future<> Commit(std::vector<DocumentWrite> batch) = 0;
    virtual Future<> Delete(DocumentPath path) = 0;
};

} // namespace platform
