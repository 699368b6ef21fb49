/*
 * Ties the pause popup to the level's paused state and passes the ways out to the life-deduction
 * system. Initialize must come first, since the other methods use the references it fetches.
 */
#include "Velkit/Game/Pause/GamePauseSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Lives/LifeDeductionSystem.h"
#include "Velkit/UI/IUISystem.h"

namespace velkit {

void GamePauseSystem::Initialize() {
    _levelFlow = Systems().LevelSystem();
    _lifeDeductionSystem = Systems().LifeDeductionSystem();
}

void GamePauseSystem::ShowPauseView() {
    Systems().UISystem().ShowView({Views::GamePause});
    _levelFlow->PauseLevel();
}

// Closing the popup or tapping resume passes true. The home and restart handlers pass false, and
// hide the popup before they hand over.
void GamePauseSystem::HidePauseView(bool resume) {
    Systems().UISystem().HideView(Views::GamePause);
    if (resume) {
        _levelFlow->ResumeLevel();
    }
}

void GamePauseSystem::HomeClicked() {
    HidePauseView(false);
    _lifeDeductionSystem->HomeClicked();
}

void GamePauseSystem::RestartClicked() {
    HidePauseView(false);
    _lifeDeductionSystem->RestartClicked();
}

} // namespace velkit
