#pragma once

#include "Velkit/Booster/BoosterType.h"
#include "engine/tween/Tween.h"
#include "puzzle/Puzzle.h"

#include <string_view>

namespace puzzle {

/// Makes a booster's button pulse when the player has made no move for a while.
class BoosterCallToAction {
public:
    /// An arrow has started to move.
    void OnMove(bool isWrongMove);
    /// Cancels the wait, and starts the table of waits from the top.
    void Reset();
    /// Also ends a call that is showing.
    void EndLevel();

    /// A weighted draw among the boosters worth suggesting.
    static BoosterType ChooseBooster();
    /// Logged by a draw with none worth suggesting, as on the first levels before any booster is unlocked. The call
    /// to action then shows on no booster: this is the rule, not a fault.
    static constexpr std::string_view NoBoosterToSuggest = "Booster dictionary is empty!";

private:
    void Update();
    void Show();
    void Stop();
    void StopButton();

    Scope _level;
    Tween _boosterCTAWaitTween;
    /// Stays set after the wait has ended.
    bool _hasWaited = false;
    int _boosterCTAIndex = 0;
    bool _isBoosterCTAActive = false;
    bool _isButtonPulsing = false;
    BoosterType _currentBoosterCTA = BoosterType::None;
};

} // namespace puzzle
