#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Level/BaseLevelInfo.h"

namespace velkit {

/// A level of the star mode.
struct StarLevelInfo : BaseLevelInfo {
    int StarsGiven = 0;
    /// The level's best result; on the record of the level just won, the stars of that win.
    int LevelStars = 0;
    /// What a wrong move costs.
    int StarDeductionRate = 0;

    Json Describe() const override { return ToJson(*this); }

    RECORD_FIELDS_WITH_BASE(BaseLevelInfo, StarsGiven, LevelStars, StarDeductionRate);
};

} // namespace velkit
