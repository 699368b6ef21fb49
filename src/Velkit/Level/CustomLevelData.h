#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// Why a particular level was asked for.
NAMED_ENUM(CustomLevelContext, LevelComplete, MainMenu, Initialization, ReplayAbandoned);

/// How a replay was paid for.
NAMED_ENUM(LevelReplayType, Free, Rv, Coin, Life);

/// A request to play a particular level.
struct CustomLevelData {
    bool IsCustomLevel = false;
    /// A level index.
    int LevelId = 0;
    /// How many perk items come with a replay.
    int Perk = 0;
    CustomLevelContext context = CustomLevelContext::LevelComplete;
    LevelReplayType ReplayType = LevelReplayType::Free;

    RECORD_FIELDS(IsCustomLevel, LevelId, Perk, context, ReplayType);
};

} // namespace velkit
