#pragma once

#include "Velkit/Game/GameType.h"
#include "Velkit/Level/BaseLevelData.h"
#include "Velkit/Level/BaseLevelInfo.h"
#include "Velkit/Level/CustomLevelData.h"
#include "Velkit/Level/LevelDifficultyType.h"
#include "Velkit/Level/LevelType.h"

#include <string>
#include <vector>

namespace velkit {

class BaseLevelSystem;
class StarLevelProgressionSystem;
class StarLevelSystem;
struct LevelEntry;

/// Says which level is being played, and by which rules.
/// Level indices count from 0; whatever is named "ForView" counts from 1, as the player does.
class ILevelSystem {
public:
    virtual ~ILevelSystem() = default;

    /// The number of levels completed, which is the index of the next new one.
    virtual int MaxUnlockedLevel() const = 0;
    virtual int MaxUnlockedLevelForView() const = 0;

    /// The level being played. After a win it is already the next one.
    virtual const BaseLevelInfo& ActiveLevelInfo() const = 0;
    virtual const BaseLevelInfo& ActiveLevelInfoForView() const = 0;
    virtual const BaseLevelData& ActiveLevelData() const = 0;
    virtual int ActiveLevelForView() const = 0;
    /// Where the active level's record stands in Levels(); -1 for a rotating or a backup level.
    virtual int ActiveLevelPosition() const = 0;
    virtual bool IsRolodexLevel() const = 0;
    /// The level that was started last: after a win, the one just won.
    virtual const BaseLevelInfo& LastLevelInfo() const = 0;
    /// The same, numbered for view.
    virtual const BaseLevelInfo& CompletedLevelInfo() const = 0;

    /// The predefined levels.
    virtual const std::vector<LevelEntry>& Levels() const = 0;
    virtual const BaseLevelData& GetLevelDataByIndex(int levelIndex) = 0;
    virtual LevelDifficultyType GetLevelDifficulty(int levelId) = 0;
    /// In lower case.
    virtual std::string GetCatalogueID() const = 0;
    virtual GameType GameToLoad() const = 0;

    virtual int MinLevelForRVOnLevelComplete() const = 0;
    virtual int CoinsOnRVLevelComplete() const = 0;
    virtual int CoinsOnLevelComplete() const = 0;
    virtual int LevelsToSkipLevelComplete() const = 0;
    virtual bool CanShowRVOnLevelComplete() const = 0;
    virtual bool CanShowLevelCompleteCelebrationView() const = 0;
    /// The player is new enough for the game to open straight into a level.
    virtual bool CanForceStartGame() const = 0;
    virtual bool CanShowPreLevelBooster() const = 0;
    /// The player is taken home before the active level.
    virtual bool IsForceTakeHomeLevel() const = 0;

    /// The mode in use. Cast it to its own interface, such as IStarLevelSystem, for more.
    virtual BaseLevelSystem& LevelMode() const = 0;
    virtual velkit::LevelType LevelType() const = 0;
    virtual bool IsNoTimer() const = 0;
    /// The star mode, whether or not it is in use: the puzzle counts wrong moves against it in every mode.
    virtual StarLevelSystem& StarMode() const = 0;
    virtual StarLevelProgressionSystem& StarProgression() const = 0;

    virtual void LoadLevel() = 0;
    virtual void LoadCustomLevel(const CustomLevelData& customData) = 0;
    virtual void JumptoLevel(int level, int starsToAdd) = 0;
    virtual void StartLevel() = 0;
    virtual void PauseLevel() = 0;
    virtual void ResumeLevel() = 0;
    virtual void ForceFailLevel() = 0;
};

} // namespace velkit
