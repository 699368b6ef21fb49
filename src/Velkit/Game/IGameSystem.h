#pragma once

#include "Velkit/Game/LoadHomeContextType.h"

namespace velkit {

/// Turns the requests of the screens and of the puzzle into events for the modules.
class IGameSystem {
public:
    virtual ~IGameSystem() = default;

    virtual void Initialize() = 0;
    /// Hides all views and plays the active level.
    virtual void LoadGame() = 0;
    virtual void LoadHomeView(LoadHomeContextType contextType) = 0;
    virtual void StartGame() = 0;
    virtual void LevelComplete() = 0;
    virtual void LevelFail() = 0;
    /// The game's scene is bound; a level that waited for it starts.
    virtual void GameSceneLoadingComplete() = 0;
    virtual void RestartGame() = 0;
};

} // namespace velkit
