#pragma once

#include "Velkit/Meta/Saga/BaseSagaMeta.h"
#include "Velkit/Meta/Saga/Map/SagaMapConfigs.h"
#include "Velkit/Meta/Saga/MetaSagaButtonState.h"

namespace velkit {

/// The basic sagas take what the other sagas take, and keep the ahead count of the game's files.
struct BasicSagaRemoteData : SagaRemoteData {};

/// One row of the basic saga's column.
struct BasicSagaLevelButtonData {
    /// A level index. A negative one is a row of scenery below the first level.
    int Level = 0;
};

struct BasicSagaLevelButtonViewData {
    BasicSagaLevelButtonData ButtonData;
    MetaSagaButtonState ButtonState = MetaSagaButtonState::Locked;
};

/// What the column plays after a win.
struct BasicSagaScrollAnimationData {
    bool CanPlayScrollAnimation = false;
    int ActiveLevelId = 0;
    int LastLevelId = 0;
};

/// The column as the game's files set it.
struct BasicSagaMetaConfig {
    /// Rows from the newest level up; the newest is one of them.
    int LevelsToShowAhead = 1;
    int LevelsToShowBehind = 0;

    RECORD_FIELDS(LevelsToShowAhead, LevelsToShowBehind);
};

struct BasicSagaMetaViewConfigs : BaseSagaMetaViewConfigs {
    /// How far the column may be pulled past its ends.
    float MaxOverscroll = 0;
    /// Real seconds between the column's arrival and its animation after a win.
    float AnimationStartDelay = 0;

    RECORD_FIELDS_WITH_BASE(BaseSagaMetaViewConfigs, MaxOverscroll, AnimationStartDelay);
};

} // namespace velkit
