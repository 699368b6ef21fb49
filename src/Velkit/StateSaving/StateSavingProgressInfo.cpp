/*
 * Keeps the times of the latest fetches and saves, and writes the whole record back after each
 * update.
 */
#include "Velkit/StateSaving/StateSavingProgressInfo.h"

#include "Velkit/Utility/TimeUtility.h"

namespace velkit {

StateSavingProgressInfo::StateSavingProgressInfo(DBString saveString) : _saveString(std::move(saveString)) {
    if (!_saveString.GetValue().empty()) {
        TryPopulate(*this, _saveString.GetValue(), "The cloud save's progress record");
    }
}

void StateSavingProgressInfo::UpdateFetchingProgress(bool isFullFetch) {
    _lastFetchTime = TimeUtility::CurrentEpochTime();
    if (isFullFetch) {
        _lastFullFetchTime = _lastFetchTime;
        _isStateRecoveredInTheCurrentInstall = true;
    }
    SaveProgressInfo();
}

void StateSavingProgressInfo::UpdateSavingProgress(bool isFullSave) {
    LastSaveTime = TimeUtility::CurrentEpochTime();
    // A partial save leaves LastFullSaveTime alone, because IsFullSaveRequired uses it to judge
    // when the next full save is due.
    if (isFullSave) {
        LastFullSaveTime = LastSaveTime;
    }
    SaveProgressInfo();
}

} // namespace velkit
