#pragma once

#include "Velkit/Meta/Saga/Basic/BasicSagaData.h"
#include "Velkit/Meta/Saga/MetaSagaButtonState.h"

#include <vector>

namespace velkit {

/// A gate that opens by itself once the level before it is won.
struct BasicSagaGate {
    /// The number, counted from 1, of the zone's last level.
    int Level = 0;

    RECORD_FIELDS(Level);
};

/// The levels between two gates, numbered from 1, both ends included.
struct BasicSagaZoneData {
    int StartLevel = 0;
    int EndLevel = 0;
    int TotalLevels = 0;

    bool operator==(const BasicSagaZoneData&) const = default;
};

/// One cell of the map.
struct BasicSagaGatedLevelButtonData {
    /// A level index. The gate has that of the zone's last level.
    int Level = 0;
    /// Nothing is paid at these gates.
    int GateRequiredStars = 0;
    bool IsGate = false;
};

/// What a cell shows.
struct BasicSagaGatedLevelButtonViewData {
    BasicSagaGatedLevelButtonData ButtonData;
    MetaSagaButtonState ButtonState = MetaSagaButtonState::Locked;
    bool IsLevelPlayed = false;
    /// The zone's first level has no road leading up to it.
    bool CanHaveFillBar = false;
    bool IsFillBarActive = false;
    bool IsGateFillBarActive = false;
};

/// What the map plays after a win.
struct BasicSagaGatedScrollAnimationData {
    bool CanPlayScrollAnimation = false;
    bool IsLastZoneLevelPlayed = false;
    bool AllLevelsPlayed = false;
    bool CanResetForAnimation = false;
    int LastLevelId = 0;
    int ActiveLevelId = 0;
    /// The win reached the zone's gate, which the map has yet to open.
    bool IsGateUnlocked = false;
    bool IsGateBlocked = false;
};

/// The map as the game's files set it.
struct BasicSagaGatedMetaConfig {
    /// Cells beyond the zone's last level; the gate is one of them.
    int LevelsToShowAhead = 1;
    /// Levels of the zone listed below the newest one.
    int LevelsToShowBehind = 0;
    /// Ascending. Past the last gate the last zone's width repeats, so there are two at least.
    std::vector<BasicSagaGate> Gates;

    /// Throws an AssetError for a table that could not be played through.
    void Validate() const;

    RECORD_FIELDS(LevelsToShowAhead, LevelsToShowBehind, Gates);
};

} // namespace velkit
