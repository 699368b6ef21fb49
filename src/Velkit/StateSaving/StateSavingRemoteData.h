#pragma once

#include "Velkit/Remote/BaseRemoteData.h"

namespace velkit {

/// When the state is saved to the cloud; the record of the topic "StateSaving_System".
struct StateSavingRemoteData : BaseRemoteData {
    bool IsEnabled = true;
    int StartSavingAfterLevel = 20;
    int SaveAfterEveryLevel = 1;
    bool IsFullSaveEnabled = false;
    int FullSaveAfterLevels = 5;
    int FullSaveRequiredAfterHours = 6;
    RECORD_FIELDS_WITH_BASE(BaseRemoteData, IsEnabled, StartSavingAfterLevel, SaveAfterEveryLevel, IsFullSaveEnabled,
                            FullSaveAfterLevels, FullSaveRequiredAfterHours);
};

} // namespace velkit
