/*
 * Groups the delays and the pop-up settings that views read, with defaults for each.
 */
#pragma once

#include "Velkit/Kit.h"
#include "Velkit/UI/PopUpViewConfigs.h"

namespace velkit {

/// Timings that several views share, in seconds.
struct ViewConfig {
    float InGamePanelHideDelayOnLevelComplete = 0.0f;
    // A plain factor, not a time in seconds like its neighbours.
    int LevelCompleteCoinMutliplier = 2;
    float LevelCompleteViewDelay = 1.0f;
    float LevelEndScreenDelay = 0.0f;
    velkit::PopUpViewConfigs PopUpViewConfigs;

    RECORD_FIELDS(InGamePanelHideDelayOnLevelComplete, LevelCompleteCoinMutliplier, LevelCompleteViewDelay,
                  LevelEndScreenDelay, PopUpViewConfigs);
};

} // namespace velkit
