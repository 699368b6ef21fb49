#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Level/BaseLevelRemoteData.h"
#include "Velkit/Level/LevelTable.h"

#include <vector>

namespace velkit {

/// From the level numbered `LevelId` on, a level's time is multiplied by `Multiplier`.
struct LevelTimeMultiplierData {
    int LevelId = 0;
    float Multiplier = 1.0f;

    RECORD_FIELDS(LevelId, Multiplier);
};

/// The settings of the timer modes.
struct BaseTimerLevelRemoteData : BaseLevelRemoteData {
    std::vector<velkit::LevelTimeMultiplierData> LevelTimeMultiplierData;

    float GetTimerMultiplier(int level) const { return RowForLevel(LevelTimeMultiplierData, level).Multiplier; }
    void Validate() const;

    RECORD_FIELDS_WITH_BASE(BaseLevelRemoteData, LevelTimeMultiplierData);
};

} // namespace velkit
