#pragma once

#include "Velkit/Game/GameType.h"
#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"

#include <string>

namespace puzzle {
class IQuivanController;
}

namespace velkit {

class BaseGameController;

/// Loads the game's scene, once, and passes the module events on to its controller.
class GameStateSystem : public Object, public IModule {
public:
    /// Has the game's scene loaded and bound, and then tells the game system: at once, if it already is.
    void PreLoadGame(GameType gameType);
    bool IsGameBound() const { return static_cast<bool>(_currentGameController); }
    /// Null before a scene is bound. Throws when the bound game is not the puzzle.
    puzzle::IQuivanController* CurrentGameController() const;
    void PostLoadGame();

    void LoadGame() override;
    void LevelStart() override;
    void LevelComplete() override;
    void LevelFail() override;
    void RestartLevel() override;
    void UnloadLevel() override;

private:
    void OnSceneLoaded();

    Ref<BaseGameController> _currentGameController;
    std::string _gameName;
    bool _isLoading = false;
};

} // namespace velkit
