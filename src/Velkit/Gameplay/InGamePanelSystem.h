#pragma once

#include "Velkit/Gameplay/IInGamePanelHandler.h"
#include "Velkit/Module/IModule.h"
#include "engine/tween/Tween.h"

namespace velkit {

class GameplayView;
class ILevelFreezeTimer;

/// Shows the HUD while a level is played, and passes its requests on.
class InGamePanelSystem : public Object, public IModule, public IInGamePanelHandler {
public:
    void Initialize() override;
    void LoadGame() override { HideInGameView(); }
    void LoadHomeView(LoadHomeContextType /*contextType*/) override { HideInGameView(); }
    void LevelStart() override { ShowInGameView(); }
    void LevelComplete() override;
    void LevelFail() override { HideInGameView(); }
    void RestartLevel() override { HideInGameView(); }
    void UnloadLevel() override { HideInGameView(); }

    void ShowInGameView();
    void HideInGameView();
    void ShowBoosterTutorial(bool state);

    void ShowPauseMenuClick() override;
    void ApplyBoosterClick(BoosterType booster, float time) override;
    void ApplyFreezeClick(float time);

private:
    Ref<GameplayView> _gameplayView;
    /// Null in the modes without a clock.
    Ref<ILevelFreezeTimer> _levelFreezeTimer;
    Tween _delayedHide;
};

} // namespace velkit
