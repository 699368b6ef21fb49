#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Level/CustomLevelData.h"
#include "Velkit/Level/LevelDifficultyType.h"

namespace velkit {

/// What is known of a level that is being played, or is about to be. The modes add their own fields.
struct BaseLevelInfo {
    virtual ~BaseLevelInfo() = default;

    /// The level index, from 0.
    int LevelId = 0;
    int LevelUid = 0;
    int LevelMoves = 0;
    LevelDifficultyType Difficulty = LevelDifficultyType::Normal;
    /// No level has been completed yet.
    bool IsFtue = false;
    bool IsMaxLevelPlayed = false;
    bool IsEligibleForMetaCurrency = false;
    bool IsReplay = false;
    /// The level comes from the list that repeats for ever.
    bool IsRolodexLevel = false;
    CustomLevelData CustomData;

    /// Every field, the mode's included, for analytics.
    virtual Json Describe() const { return ToJson(*this); }

    RECORD_FIELDS(LevelId, LevelUid, LevelMoves, Difficulty, IsFtue, IsMaxLevelPlayed, IsEligibleForMetaCurrency,
                  IsReplay, IsRolodexLevel, CustomData);
};

} // namespace velkit
