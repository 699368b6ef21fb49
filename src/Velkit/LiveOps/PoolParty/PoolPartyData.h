#pragma once

#include "Velkit/LiveOps/BaseLiveOpsConfigs.h"
#include "Velkit/LiveOps/LiveOpsStates.h"

namespace velkit {

/// How many players are left after one step of the race; the maximum is excluded.
struct PoolPartyLevelData {
    int MinPlayersCount = 0;
    int MaxPlayersCount = 0;
    RECORD_FIELDS(MinPlayersCount, MaxPlayersCount);
};

struct PoolPartyConfigs : BaseLiveOpsConfigs {
    /// Seconds that a joined race may last.
    int ProgressDuration = 0;
    /// Seconds to wait after a loss.
    int CoolDownDuration = 0;
    /// The coins that the winners share.
    int RewardAmount = 0;
    /// One for each win that the race takes.
    std::vector<PoolPartyLevelData> PoolPartyLevels;
    RECORD_FIELDS_WITH_BASE(BaseLiveOpsConfigs, ProgressDuration, CoolDownDuration, RewardAmount, PoolPartyLevels);
};

/// The race as its screens see it.
struct PoolPartyData : BaseLiveOpsData {
    LiveOpsStates CurrentState = LiveOpsStates::Unavailable;
    int Streak = 0;
    int Participants = 0;
    int TotalReward = 0;
    int TotalLevels = 0;
};

/// What the race screen is asked to play.
NAMED_ENUM(PoolPartyViewState, None, Joining, Static, LevelComplete, LevelFail, Reward);

/// The model of `Views::PoolPartyView`.
struct PoolPartyViewsData {
    PoolPartyViewState PopupState = PoolPartyViewState::None;
    velkit::PoolPartyData PoolPartyData;
    int PreviousParticipants = 0;
};

/// The texts that say how to advance, which depends on whether the level mode gives stars.
struct PoolPartyTextsData {
    TextData StartText;
    TextData BeatText;
    TextData ProgressInfoText;
    TextData TutorialProgressInfoText;
};

} // namespace velkit
