#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Level/LevelDifficultyType.h"

#include <vector>

namespace velkit {

struct ProgressFromDifficulty {
    LevelDifficultyType LevelDifficulty = LevelDifficultyType::Normal;
    int Progress = 0;

    RECORD_FIELDS(LevelDifficulty, Progress);
};

/// The points that a level gives the live events.
struct LevelCompleteFlowConfigs {
    std::vector<ProgressFromDifficulty> ProgressData;

    /// The last entry of that difficulty holds. Throws when there is none.
    int GetProgress(LevelDifficultyType levelDifficulty) const;

    RECORD_FIELDS(ProgressData);
};

} // namespace velkit
