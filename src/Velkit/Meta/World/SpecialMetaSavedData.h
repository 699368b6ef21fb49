#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// A special world put into the order of play.
struct MetaEntry {
    /// Its place in the order.
    int Index = 0;
    /// In lower case.
    std::string MetaId;
    /// 0 while it is played, 100 once it is built.
    int Progress = 0;

    MetaEntry() = default;
    MetaEntry(int index, std::string metaId, int progress)
        : Index(index), MetaId(std::move(metaId)), Progress(progress) {}

    RECORD_FIELDS(Index, MetaId, Progress);
};

/// Every special world ever added, in the order they were added; saved as JSON.
struct SpecialMetaSavedData {
    std::vector<MetaEntry> SavedData;

    RECORD_FIELDS(SavedData);
};

} // namespace velkit
