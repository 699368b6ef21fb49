#pragma once

#include "engine/storage/SqlDatabase.h"
#include "platform/IDocumentStore.h"

namespace platform {

/// The server's side of the local document store, which an operator's tool or a test can open too.
class DocumentFile {
public:
    /// The running application's: documents.db in the data folder, or in the folder that the service's "folder"
    /// setting names, so that several data folders can stand for one player's devices.
    static DocumentFile& Get();

    DocumentFile();

    std::optional<Json> Read(const DocumentPath& path);
    void Merge(const std::vector<DocumentWrite>& batch);
    void Delete(const DocumentPath& path);

private:
    SqlDatabase _database;
};

} // namespace platform
