/*
 * Answers the level interface mostly by passing calls on, and keeps little beyond the
 * configuration and the modes it owns. Events of the game's life cycle go to LevelMode().
 * Questions about levels go through Data() and tunable values through Settings(), and both of
 * these start from LevelMode() too. The level type and the game to load are read from the
 * configuration instead, and the star accessors return owned objects directly.
 */
#pragma once

#include "Velkit/Game/GameType.h"
#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/Kit.h"
#include "Velkit/Level/BaseLevelData.h"
#include "Velkit/Level/BaseLevelDataSystem.h"
#include "Velkit/Level/BaseLevelInfo.h"
#include "Velkit/Level/BaseLevelRemoteData.h"
#include "Velkit/Level/BaseLevelSystem.h"
#include "Velkit/Level/CustomLevelData.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Level/LevelCatalogue.h"
#include "Velkit/Level/LevelDifficultyType.h"
#include "Velkit/Level/LevelSystemConfig.h"
#include "Velkit/Level/LevelType.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/StarSystem/StarLevelProgressionSystem.h"
#include "Velkit/StarSystem/StarLevelSystem.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace velkit {

/// The registry's face of the levels. It holds the configured mode, and is the first module, so that the counters have
/// advanced and the coins are added before any other hears of a win.
class LevelSystem : public Object, public ILevelSystem, public IModule, public IPreInitializor {
public:
    LevelSystem();
    ~LevelSystem() override;

    void PreInitialize() override;

    void Initialize() override { LevelMode().Initialize(); }
    void LoadGame() override { LevelMode().LoadGame(); }
    // The context is dropped here, so a mode cannot tell for what reason the home view is being
    // loaded.
    void LoadHomeView(LoadHomeContextType /*contextType*/) override { LevelMode().LoadHomeView(); }
    void LevelStart() override { LevelMode().LevelStart(); }
    void LevelComplete() override;
    void LevelFail() override;
    void RestartLevel() override { LevelMode().RestartLevel(); }
    void UnloadLevel() override { LevelMode().UnloadLevel(); }

    int MaxUnlockedLevel() const override { return Data().MaxUnlockedLevel(); }
    int MaxUnlockedLevelForView() const override;
    const BaseLevelInfo& ActiveLevelInfo() const override { return Data().ActiveLevelInfo(); }
    const BaseLevelInfo& ActiveLevelInfoForView() const override { return Data().ActiveLevelInfoForView(); }
    const BaseLevelData& ActiveLevelData() const override { return Data().ActiveLevelData(); }
    // Level ids count from 0 and the player's numbers from 1, so the level with id 0 is shown as
    // 1.
    int ActiveLevelForView() const override { return ActiveLevelInfo().LevelId + 1; }
    int ActiveLevelPosition() const override { return Data().ActiveLevelPosition(); }
    bool IsRolodexLevel() const override { return Data().IsRolodexLevel(); }
    const BaseLevelInfo& LastLevelInfo() const override { return Data().LastLevelInfo(); }
    const BaseLevelInfo& CompletedLevelInfo() const override { return Data().CompletedLevelInfo(); }

    const std::vector<LevelEntry>& Levels() const override { return Data().Levels(); }
    const BaseLevelData& GetLevelDataByIndex(int levelIndex) override { return Data().GetLevelData(levelIndex); }
    // Looks the level up by its id in the catalogue's entries, whereas GetLevelDataByIndex takes
    // an index and returns the level's data.
    LevelDifficultyType GetLevelDifficulty(int levelId) override { return Data().GetLevelEntry(levelId).Difficulty; }
    // Lower-cased, so an id configured as "Main" comes back as "main". Compare the result only
    // with lower-case text.
    std::string GetCatalogueID() const override { return ToLower(Settings().CatalogueID); }
    GameType GameToLoad() const override { return _config.DefaultGameToLoad; }

    int MinLevelForRVOnLevelComplete() const override { return Settings().MinLevelForRVOnLevelComplete; }
    int CoinsOnRVLevelComplete() const override { return Settings().CoinsOnRVLevelComplete; }
    int CoinsOnLevelComplete() const override { return Settings().CoinsOnLevelComplete; }
    int LevelsToSkipLevelComplete() const override { return Settings().LevelsToSkipLevelComplete; }
    bool CanShowRVOnLevelComplete() const override { return Settings().CanShowRVOnLevelComplete; }
    bool CanShowLevelCompleteCelebrationView() const override { return Settings().CanShowLevelCompleteCelebrationView; }
    // The bound is exclusive: with LevelToForceStartGame at 5, a highest unlocked level of 4
    // forces the start and 5 does not.
    bool CanForceStartGame() const override { return MaxUnlockedLevel() < Settings().LevelToForceStartGame; }
    bool CanShowPreLevelBooster() const override;
    bool IsForceTakeHomeLevel() const override;

    BaseLevelSystem& LevelMode() const override;
    // Taken from the configuration rather than asked of the mode, so the answer does not depend on
    // a mode having been created.
    velkit::LevelType LevelType() const override { return _config.LevelType; }
    bool IsNoTimer() const override;
    // Dereferenced without a check, as is the progression below, so both objects must exist before
    // anyone asks for them, whichever mode is configured.
    StarLevelSystem& StarMode() const override { return *_starMode; }
    StarLevelProgressionSystem& StarProgression() const override { return *_progression; }

    void LoadLevel() override { Data().LoadLevel(); }
    void LoadCustomLevel(const CustomLevelData& customData) override { Data().LoadCustomLevel(customData); }
    // A negative level is raised to 0, so -3 jumps to level 0. There is no upper limit at this
    // point, and the stars are passed on as given.
    void JumptoLevel(int level, int starsToAdd) override { Data().JumptoLevel(std::max(level, 0), starsToAdd); }
    void StartLevel() override { LevelMode().StartLevel(); }
    void PauseLevel() override { LevelMode().PauseLevel(); }
    void ResumeLevel() override { LevelMode().ResumeLevel(); }
    void ForceFailLevel() override { LevelMode().ForceFailLevel(); }

private:
    // Asks the mode afresh on each call instead of keeping a reference, so nothing here has to be
    // updated when the mode or its data system is set up.
    BaseLevelDataSystem& Data() const { return LevelMode().DataSystem(); }
    const BaseLevelRemoteData& Settings() const { return LevelMode().Settings(); }

    LevelSystemConfig _config;
    // Members are destroyed in reverse order of declaration, so the progression outlives both
    // modes below. Keep it above them.
    std::unique_ptr<StarLevelProgressionSystem> _progression;
    std::unique_ptr<StarLevelSystem> _starMode;
    /// The mode in use, unless that is the star mode.
    std::unique_ptr<BaseLevelSystem> _otherMode;
};

} // namespace velkit
