/*
 * Declares the interface that takes step reports and the module behind it, which opens the
 * tutorial on load and closes it through the level's end, restart and unload hooks.
 */
#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"
#include "engine/tween/Tween.h"

namespace velkit {

class GameplayTutorialView;

class IGameplayTutorial {
public:
    virtual ~IGameplayTutorial() = default;

    virtual bool IsTutorialLevel() const = 0;
    // Counts from 0 and moves past the last hand once the steps are done; `ShowTutorial` sets it
    // back.
    virtual int CurrentStepIndex() const = 0;
    /// The player has done what the hand shows.
    virtual void OnStepCompleted() = 0;
};

/// The two-step hand tutorial of a level that is marked `IsFtueLevel`.
class GameplayTutorialSystem : public Object, public IModule, public IGameplayTutorial {
public:
    void LoadGame() override;
    void LoadHomeView(LoadHomeContextType /*contextType*/) override { HideTutorial(); }
    void LevelComplete() override { HideTutorial(); }
    void LevelFail() override { HideTutorial(); }
    void RestartLevel() override { HideTutorial(); }
    void UnloadLevel() override { HideTutorial(); }

    bool IsTutorialLevel() const override { return _isTutorialLevel; }
    int CurrentStepIndex() const override { return _currentStep; }
    void OnStepCompleted() override;

    void ShowTutorial();
    void HideTutorial();

private:
    // Stays true after the tutorial has closed, so it does not tell whether one is running.
    bool _isTutorialLevel = false;
    int _currentStep = 0;
    // Null while no tutorial is up, which is how late step reports are ignored.
    Ref<GameplayTutorialView> _view;
    Tween _delayTween;
};

} // namespace velkit
