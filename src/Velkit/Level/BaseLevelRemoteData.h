#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Remote/BaseRemoteData.h"

#include <string>

namespace velkit {

/// The settings that every level mode has, which are also its record of the topic "Level_System".
struct BaseLevelRemoteData : BaseRemoteData {
    bool CanShowRVOnLevelComplete = false;
    /// Carried only; the level flow reads the ad rules' switch of the same name.
    bool CanShowInterBeforeLevelCompleteView = false;
    bool CanShowLevelCompleteCelebrationView = false;
    int MinLevelForRVOnLevelComplete = 0;
    int CoinsOnRVLevelComplete = 0;
    int CoinsOnLevelComplete = 0;
    /// A win that leads to a level index below this goes straight on, with no screen between.
    int LevelsToSkipLevelComplete = 0;
    /// While fewer levels than this are completed, the game opens into a level.
    int LevelToForceStartGame = 0;
    /// The player is taken home after every so many levels.
    int LevelToForceTakeHome = 0;
    int MinLevelForMetaCurrency = 0;
    std::string CatalogueID;

    /// A win that took coins would be no reward.
    void Validate() const {
        Require(CoinsOnLevelComplete >= 0 && CoinsOnRVLevelComplete >= 0, "the coins for a win are negative");
    }

    RECORD_FIELDS_WITH_BASE(BaseRemoteData, CanShowRVOnLevelComplete, CanShowInterBeforeLevelCompleteView,
                            CanShowLevelCompleteCelebrationView, MinLevelForRVOnLevelComplete, CoinsOnRVLevelComplete,
                            CoinsOnLevelComplete, LevelsToSkipLevelComplete, LevelToForceStartGame,
                            LevelToForceTakeHome, MinLevelForMetaCurrency, CatalogueID);
};

} // namespace velkit
