#pragma once

#include "Velkit/Game/GameType.h"
#include "Velkit/Goal/GoalData.h"
#include "Velkit/Kit.h"
#include "Velkit/Level/LevelDifficultyType.h"
#include "Velkit/MechanicUnlock/MechanicTypes.h"
#include "Velkit/Rewards/RewardData.h"

namespace velkit {

/// What every level has, whichever game plays it.
struct BaseLevelData {
    virtual ~BaseLevelData() = default;

    velkit::GameType GameType = velkit::GameType::None;
    /// The record's number in its list, from 1. It is not the level index.
    int LevelId = 0;
    /// Stays the same when the levels are reordered.
    int LevelUId = 0;
    bool IsFtueLevel = false;
    LevelDifficultyType Difficulty = LevelDifficultyType::Normal;
    /// The mechanic that this level introduces.
    MechanicTypes MechanicType = MechanicTypes::Normal;
    /// In seconds, for the timer modes.
    float LevelTime = 0.0f;
    /// For the moves mode.
    int LevelMoves = 0;
    velkit::AllGoalsData AllGoalsData;
    velkit::RewardData RewardData;
    velkit::RewardData SecondaryRewardData;

    RECORD_FIELDS(GameType, LevelId, LevelUId, IsFtueLevel, Difficulty, MechanicType, LevelTime, LevelMoves,
                  AllGoalsData, RewardData, SecondaryRewardData);
};

} // namespace velkit
