#pragma once

#include "Velkit/Meta/Saga/MetaSagaButtonState.h"

namespace velkit {

/// One cell of the map.
struct SagaGatedLevelButtonData {
    /// A level index. A gate has that of the level before it.
    int Level = 0;
    int GateRequiredStars = 0;
    bool IsGate = false;
};

/// What a cell shows.
struct SagaGatedLevelButtonViewData {
    SagaGatedLevelButtonData ButtonData;
    MetaSagaButtonState ButtonState = MetaSagaButtonState::Locked;
    bool IsLevelPlayed = false;
    /// The fill bar is the stretch of road that leads to the cell.
    bool CanHaveFillBar = false;
    bool IsFillBarActive = false;
    bool IsGateFillBarActive = false;
    bool IsMaxLevelPlayed = false;
    int Stars = 0;
};

/// A replay that began on the level-complete screen.
struct SagaGatedReplayData {
    bool IsLevelReplayed = false;
    /// The level had just been won for the first time.
    bool IsFreshLevelReplayed = false;
    int LevelId = 0;
};

/// What the map plays after a win.
struct SagaGatedScrollAnimationData {
    bool CanPlayScrollAnimation = false;
    bool CanScrollToActiveLevel = false;
    bool IsLevelReplayed = false;
    bool PlaySameLevel = false;
    /// The level just played is the zone's last.
    bool IsLastZoneLevelPlayed = false;
    /// The zone's last level has been won at some time.
    bool AllLevelsPlayed = false;
    /// The cells go back to how they were before the win, to be animated from there.
    bool CanResetForAnimation = false;
    int LastLevelId = 0;
    /// Where the map ends.
    int ActiveLevelId = 0;
    int StarsAcquired = 0;
    bool IsGateUnlocked = false;
    bool IsGateBlocked = false;
    bool CanShowGateFtue = false;
};

} // namespace velkit
