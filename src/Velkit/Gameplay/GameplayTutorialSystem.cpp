/*
 * Walks the player through the tutorial of a marked level. Loading the game shows the first hand;
 * each completed step hides the hands and, half a second later, shows the next one or closes the
 * view.
 */
#include "Velkit/Gameplay/GameplayTutorialSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Gameplay/Tutorial/GameplayTutorialView.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/UI/IUISystem.h"

namespace velkit {
namespace {

constexpr int TotalSteps = 2;
constexpr float SecondsBetweenSteps = 0.5f;

} // namespace

void GameplayTutorialSystem::LoadGame() {
    _isTutorialLevel = Systems().LevelSystem().ActiveLevelData().IsFtueLevel;
    if (_isTutorialLevel) {
        ShowTutorial();
    }
}

void GameplayTutorialSystem::ShowTutorial() {
    _delayTween.Kill();
    _currentStep = 0;
    _view = Systems().UISystem().ShowView({Views::GameplayTutorialView}).As<GameplayTutorialView>();
    _view->ShowHand(_currentStep);
}

void GameplayTutorialSystem::HideTutorial() {
    // The reference is cleared before anything else, so a second call finds null and does nothing.
    if (std::exchange(_view, nullptr)) {
        _delayTween.Kill();
        Systems().UISystem().HideView(Views::GameplayTutorialView);
    }
}

void GameplayTutorialSystem::OnStepCompleted() {
    if (!_isTutorialLevel || !_view) {
        return;
    }
    // The first completion makes the step 1 and leads to the second hand; the next makes it 2,
    // which ends the tutorial.
    const bool isOver = ++_currentStep >= TotalSteps;
    _view->HideHands();
    if (isOver) {
        _view->AnimateOutTutorialTip();
    }
    // A step completed during the wait replaces the pending call, so a stale hand does not appear.
    _delayTween.Kill();
    _delayTween = tween::DelayedCall(*_view, SecondsBetweenSteps,
                                     [this, isOver] { isOver ? HideTutorial() : _view->ShowHand(_currentStep); });
}

} // namespace velkit
