/*
 * Opens and closes the gameplay view and answers its buttons. `ShowInGameView` passes this object
 * to the view as its handler, so pause and booster clicks come back here and go on to the pause
 * system, the booster system or the running game. After a win the view is hidden with a delay,
 * which an earlier `HideInGameView` cancels.
 */
#include "Velkit/Gameplay/InGamePanelSystem.h"

#include "Velkit/Booster/BoosterApplicationData.h"
#include "Velkit/Booster/IBoosterSystem.h"
#include "Velkit/Configurations/Configs.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Configurations/ViewConfig.h"
#include "Velkit/Game/GameStateSystem.h"
#include "Velkit/Game/Pause/GamePauseSystem.h"
#include "Velkit/Gameplay/GameplayView.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Level/Timer/BaseTimerLevelSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "puzzle/contracts/IQuivanController.h"

namespace velkit {

void InGamePanelSystem::Initialize() {
    // The cast gives null for a mode without a timer, and the freeze timer then stays null.
    auto* timedMode = dynamic_cast<BaseTimerLevelSystem*>(&Systems().LevelSystem().LevelMode());
    _levelFreezeTimer = timedMode ? &timedMode->TimerSystem() : nullptr;
}

void InGamePanelSystem::LevelComplete() {
    const ILevelSystem& levels = Systems().LevelSystem();
    // Early levels schedule no hide here: with a threshold of 3, ids 1 and 2 return and id 3 goes
    // on.
    if (levels.ActiveLevelInfo().LevelId < levels.LevelsToSkipLevelComplete()) {
        return;
    }
    _delayedHide.Kill();
    _delayedHide = tween::DelayedCall(*this, Configs::ViewConfigs().InGamePanelHideDelayOnLevelComplete,
                                      [this] { HideInGameView(); });
}

void InGamePanelSystem::ShowInGameView() {
    const ILevelSystem& levels = Systems().LevelSystem();
    const InGameViewDataModel model{levels.ActiveLevelForView(), levels.ActiveLevelInfo().LevelUid, *this};
    _gameplayView = Systems().UISystem().ShowView({Views::GameplayView, model}).As<GameplayView>();
}

void InGamePanelSystem::HideInGameView() {
    // Left running, the wait after a win would take the next level's HUD away.
    _delayedHide.Kill();
    Systems().UISystem().HideView(Views::GameplayView);
}

void InGamePanelSystem::ShowBoosterTutorial(bool state) {
    // Null until the view has been shown for the first time.
    if (_gameplayView) {
        _gameplayView->OnBoosterTutorial(state);
    }
}

void InGamePanelSystem::ShowPauseMenuClick() {
    Systems().GamePauseSystem().ShowPauseView();
}

void InGamePanelSystem::ApplyBoosterClick(BoosterType booster, float time) {
    // There is no return after the freeze, so the running game is told of this booster as well.
    if (booster == BoosterType::TimeFreeze) {
        ApplyFreezeClick(time);
    }
    if (puzzle::IQuivanController* game = Systems().GameStateSystem().CurrentGameController()) {
        game->ApplyBooster(booster);
    }
}

void InGamePanelSystem::ApplyFreezeClick(float time) {
    FreezeTimeApplicationData data;
    // The callback copies the timer and the duration instead of capturing `this`, so it does not
    // reach back into this object when it runs. In a mode without a timer it does nothing.
    data.AppliedCallback = [timer = _levelFreezeTimer, time] {
        if (timer) {
            timer->ApplyFreezeTime(time);
        }
    };
    Systems().BoostersSystem().ApplyBooster(BoosterType::TimeFreeze, data);
}

} // namespace velkit
