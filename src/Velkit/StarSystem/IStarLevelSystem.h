#pragma once

#include "Velkit/Level/CustomLevelData.h"
#include "Velkit/StarSystem/LevelReplayData.h"

namespace velkit {

/// A level mode that awards stars.
class IStarLevelSystem {
public:
    virtual ~IStarLevelSystem() = default;

    /// Whether a win short of three stars resets the streak and the live events.
    virtual bool CanBreakLiveOpsOnLevelComplete() const = 0;
    virtual bool CanShowWarningOnLevelComplete() const = 0;
    virtual bool CanReplay() const = 0;
    virtual const LevelReplayData& LevelCompleteReplayData() const = 0;
    virtual const LevelReplayData& LevelStartReplayData() const = 0;

    virtual int ActiveLevelId() const = 0;
    virtual int LastLevelId() const = 0;
    virtual bool IsLastLevelReplay() const = 0;
    /// The stars of the level just won.
    virtual int LastLevelStars() const = 0;
    virtual int MaxUnlockedLevel() const = 0;
    virtual int GetLevelUIdByIndex(int levelIndex) = 0;
    virtual void LoadCustomLevel(const CustomLevelData& customLevelData) = 0;

    /// The stars that a level can give.
    virtual int StarsCount() const = 0;
    /// Works out the result of the level just won, and notes it as LastLevelStars.
    virtual int CalculateStars() = 0;

    /// The stars that the player has towards the next gate.
    virtual int TotalStars() const = 0;
    virtual void AddStars(int stars) = 0;
    virtual void DeductStars(int stars) = 0;
    virtual void DeductAllStars() = 0;
};

} // namespace velkit
