#pragma once

#include "Velkit/Variables/DBVariable.h"

namespace velkit {

/// When this device last fetched from and saved to the cloud, in epoch seconds.
class StateSavingProgressInfo {
public:
    /// Reads the record that `saveString` holds, and writes itself there.
    explicit StateSavingProgressInfo(DBString saveString);
    void SetSavingString(DBString saveString) { _saveString = std::move(saveString); }

    void UpdateFetchingProgress(bool isFullFetch);
    void UpdateSavingProgress(bool isFullSave);
    void SaveProgressInfo() { _saveString.SetValue(ToJson(*this).Dump()); }

    int64_t LastSaveTime = 0;
    int64_t LastFullSaveTime = 0;
    RECORD_FIELDS(_lastFetchTime, _lastFullFetchTime, _isStateRecoveredInTheCurrentInstall, LastSaveTime,
                  LastFullSaveTime);

private:
    DBString _saveString;
    int64_t _lastFetchTime = 0;
    int64_t _lastFullFetchTime = 0;
    bool _isStateRecoveredInTheCurrentInstall = false;
};

} // namespace velkit
