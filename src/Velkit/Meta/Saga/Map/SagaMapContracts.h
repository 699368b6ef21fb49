#pragma once

#include "Velkit/Kit.h"
#include "engine/tween/Tween.h"

namespace velkit {

/// What a cell may ask of the map.
class ISagaMapScrollView {
public:
    virtual ~ISagaMapScrollView() = default;

    /// Whether the map takes touches.
    virtual void SetRayCasterState(bool state) = 0;
    /// Unless the player tapped the gate, this ends the map's step in the home page's queue.
    virtual void ScrollToActiveLevelAndShowInfo(float delay, bool isGateClicked) = 0;
    virtual void LevelButtonClicked(int level) = 0;
};

/// What a gate asks of its cell.
class ISagaGateButton {
public:
    virtual ~ISagaGateButton() = default;

    virtual void OnGateClicked(float delay) = 0;
    virtual void OnGateFtue(float delay) = 0;
    virtual void HideLevelButtonView() = 0;
    virtual Tween ShowLevelButtonView(Action onComplete) = 0;
    virtual void GateAnimationPlayed() = 0;
};

/// What a level button asks of its cell.
class ISagaLevelButton {
public:
    virtual ~ISagaLevelButton() = default;

    virtual void OnLevelButtonClick() = 0;
};

} // namespace velkit
