#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// How the row is laid out when it shows `NoOfRewards` cells.
struct LevelCompleteRewardContainerAlignment {
    int NoOfRewards = 0;
    float EachRewardScaleMultiplier = 1;
    float RewardContainerXPos = 0;
    float Spacing = 0;

    RECORD_FIELDS(NoOfRewards, EachRewardScaleMultiplier, RewardContainerXPos, Spacing);
};

/// How a cell arrives. Durations and delays are seconds.
struct LevelCompleteRewardAnimConfigs {
    float FadeDuration = 0;
    float TextDelay = 0;
    float TextBounceDuration = 0;
    float TextCountDuration = 0;
    float RewardInitialScale = 0;
    float BounceOvershoot = 0;
    float RewardTextInitialScale = 0;
    float PiggyAnimTriggerDelay = 0;
    float TextDelayReductionPerIndex = 0;
    float RewardInitialYPos = 0;
    float MoveDuration = 0;
    float RewardOvershoot = 0;
    float SquishDelay = 0;

    RECORD_FIELDS(FadeDuration, TextDelay, TextBounceDuration, TextCountDuration, RewardInitialScale, BounceOvershoot,
                  RewardTextInitialScale, PiggyAnimTriggerDelay, TextDelayReductionPerIndex, RewardInitialYPos,
                  MoveDuration, RewardOvershoot, SquishDelay);
};

struct LevelCompleteRewardsViewConfigs {
    /// One for each number of cells that can be shown.
    std::vector<LevelCompleteRewardContainerAlignment> LevelCompleteRewardContainerAlignments;
    LevelCompleteRewardAnimConfigs LevelCompleteRewardAnimDelayConfigs;

    RECORD_FIELDS(LevelCompleteRewardContainerAlignments, LevelCompleteRewardAnimDelayConfigs);
};

} // namespace velkit
