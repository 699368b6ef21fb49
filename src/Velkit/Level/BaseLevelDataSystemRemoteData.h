#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Remote/BaseRemoteData.h"

#include <vector>

namespace velkit {

/// Puts the backup level `LevelUId` in the place of the predefined level `LevelId`.
struct ReplaceableLevelInfo {
    int LevelId = 0;
    int LevelUId = 0;

    RECORD_FIELDS(LevelId, LevelUId);
};

/// The record of the topic "LevelData_System".
struct BaseLevelDataSystemRemoteData : BaseRemoteData {
    std::vector<ReplaceableLevelInfo> ReplaceableLevelsInfo;

    RECORD_FIELDS_WITH_BASE(BaseRemoteData, ReplaceableLevelsInfo);
};

} // namespace velkit
