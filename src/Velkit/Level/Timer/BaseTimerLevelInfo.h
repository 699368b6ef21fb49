#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Level/BaseLevelInfo.h"

namespace velkit {

/// A level of a timer mode. Times are in seconds.
struct BaseTimerLevelInfo : BaseLevelInfo {
    /// As the level's record gives it.
    float TimeGiven = 0.0f;
    /// What was left at the win.
    int TimeRemaining = 0;
    /// With the multiplier.
    float TotalTimeGiven = 0.0f;
    float LevelTimeMultiplier = 0.0f;

    Json Describe() const override { return ToJson(*this); }

    RECORD_FIELDS_WITH_BASE(BaseLevelInfo, TimeGiven, TimeRemaining, TotalTimeGiven, LevelTimeMultiplier);
};

} // namespace velkit
