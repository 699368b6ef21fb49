#pragma once

#include "Velkit/StarSystem/LevelReplayData.h"

namespace velkit {

/// The model of the replay popup.
struct PreLevelProgressionPopupData {
    LevelReplayData ReplayData;
    int LevelId = 0;
    int LevelStars = 0;
};

} // namespace velkit
