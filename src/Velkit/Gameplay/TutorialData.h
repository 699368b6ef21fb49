#pragma once

#include "Velkit/Kit.h"

namespace velkit {

NAMED_ENUM(TutorialType, TapTutorial, ZoomTutorial, PanTutorial);

/// A gesture hint, and the level on which it is given.
struct TutorialData {
    int LevelNumber = 0;
    velkit::TutorialType TutorialType = velkit::TutorialType::TapTutorial;
    /// Where the hand points, from the middle of the screen.
    Vec2 Position{0, 0};

    RECORD_FIELDS(LevelNumber, TutorialType, Position);
};

struct GameplayViewConfigs {
    /// In the order in which they are given.
    std::vector<velkit::TutorialData> TutorialData;

    RECORD_FIELDS(TutorialData);
};

} // namespace velkit
