#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Variables/DBVariable.h"

#include <vector>

namespace velkit {

class IStarLevelSystem;

/// A level's best result, as it is saved.
struct StarLevelProgressionData {
    /// A level index.
    int LevelID = 0;
    int LevelUID = 0;
    int StarsEarned = 0;

    RECORD_FIELDS(LevelID, LevelUID, StarsEarned);
};

/// The best stars of each level of the zone. Every improvement is added to the star total, and when a gate stays shut
/// this chooses the level to play again.
class StarLevelProgressionSystem : public Object {
public:
    void Initialize(IStarLevelSystem& mode);

    void LevelComplete(const StarLevelProgressionData& levelData);
    /// What the last win added to the total.
    int StarsEarned() const { return _starsEarned; }

    bool HasPlayedLevel(int level) const { return Find(level) != nullptr; }
    /// 0 for a level not yet won; a win counts as one star at least.
    int GetLevelStars(int index) const;
    bool IsReplayRequired(int index) const;
    int GetSavedLevelUID(int level) const;

    /// The level to play after a win that did not move the player on.
    int GetNextLevelToLoad() const;
    /// The level short of three stars that is nearest to the one just played, looking ahead first.
    int GetNearestLowestStarLevel() const;
    /// The level short of three stars that was first won most recently.
    int GetLowestStarLevel() const;

    /// Makes it look as if each level of the zone before `level` had been won with `starsToAdd` stars.
    void AddStarsForLevelJump(int level, int starsToAdd);
    /// Gives three stars for each level of the zone that was passed without a result. It does not save the results.
    void SyncLevels();
    void ClearPreviousZoneData();
    /// Drops the results of the levels before this index.
    void ClearDataBelow(int first);
    void ResetData();

    void ForceSetStars(int starsToAdd);
    void DeductStars(int stars);
    void DeductAllStars();

    void LoadData();
    void SaveData();

private:
    const StarLevelProgressionData* Find(int level) const;

    DBString _dbStarsInLevelProgress{"StarsInLevelProgress"};
    Ref<IStarLevelSystem> _mode;
    /// In the order in which they were first won.
    std::vector<StarLevelProgressionData> _levels;
    int _starsEarned = 0;
};

} // namespace velkit
