#pragma once

#include "Velkit/Kit.h"

namespace velkit {

class ILevelSystem;
class LifeDeductionSystem;

/// Opens the pause popup and answers its buttons.
class GamePauseSystem : public Object {
public:
    void Initialize();
    void ShowPauseView();
    void HidePauseView(bool resume);
    // These leave the level paused, for the life-deduction flow to settle.
    void HomeClicked();
    void RestartClicked();

private:
    Ref<ILevelSystem> _levelFlow;
    Ref<LifeDeductionSystem> _lifeDeductionSystem;
};

} // namespace velkit
