#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// How one kind of reward flies. Times are seconds and distances canvas units.
struct RewardAnimationConfigs {
    /// For a flight along a curve: the time it takes to cover 10,000 units.
    float RewardMoveAnimationDuration = 0;
    float RewardMoveBunchAnimationDuration = 0;
    float RewardMoveInBetweenDelay = 0;
    float RewardBunchSpreadDuration = 0;
    float RewardBunchSpreadDistance = 0;
    float RewardBunchSpreadDelay = 0;
    /// How much the counter's icon swells at each landing.
    float RewardIconScaleFactor = 1;
    float RewardIconScaleAnimationDuration = 0;

    RECORD_FIELDS(RewardMoveAnimationDuration, RewardMoveBunchAnimationDuration, RewardMoveInBetweenDelay,
                  RewardBunchSpreadDuration, RewardBunchSpreadDistance, RewardBunchSpreadDelay, RewardIconScaleFactor,
                  RewardIconScaleAnimationDuration);
};

} // namespace velkit
