/*
 * Holds the star mode's settings, chiefly a table of how many stars a wrong move costs from a
 * given level on. Validate runs the base checks first and then rejects an empty table, which would
 * leave GetStarDeductionRate no row to read.
 */
#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Level/BaseLevelRemoteData.h"
#include "Velkit/Level/LevelTable.h"
#include "Velkit/StarSystem/StarAwardingMode.h"

#include <vector>

namespace velkit {

/// From the level numbered `LevelId` on, a wrong move costs `DeductionRate` stars.
struct LevelStarDeductionData {
    int LevelId = 0;
    int DeductionRate = 0;

    RECORD_FIELDS(LevelId, DeductionRate);
};

/// The star mode's settings.
struct StarLevelRemoteData : BaseLevelRemoteData, StarReplaySettings {
    std::vector<LevelStarDeductionData> LevelStarDeductionRate;

    // With the rows (1, 1) and (50, 2), a wrong move costs one star at level 49 and two at level
    // 50.
    int GetStarDeductionRate(int level) const { return RowForLevel(LevelStarDeductionRate, level).DeductionRate; }
    void Validate() const {
        BaseLevelRemoteData::Validate();
        Require(!LevelStarDeductionRate.empty(), "LevelStarDeductionRate is empty");
    }

    RECORD_FIELDS_WITH_BASE(BaseLevelRemoteData, LevelCompleteReplayData, LevelStartReplayData,
                            CanBreakLiveOpsOnLevelComplete, CanShowWarningOnLevelComplete, LevelStarDeductionRate);
};

} // namespace velkit
