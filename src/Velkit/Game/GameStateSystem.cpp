/*
 * Finds or loads the scene named after the game type, binds the controller in it and forwards the
 * level events to that controller. PreLoadGame leads to OnSceneLoaded, at once for a present scene
 * and on completion for a loading one, and that reports to the game system. The events dereference
 * the controller, so they need a bound scene; UnloadLevel alone checks for one.
 */
#include "Velkit/Game/GameStateSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Game/BaseGameController.h"
#include "Velkit/Game/IGameSystem.h"
#include "engine/scene/Scenes.h"
#include "puzzle/contracts/IQuivanController.h"

namespace velkit {

void GameStateSystem::PreLoadGame(GameType gameType) {
    // Worked out before the name is overwritten: a repeated request for the game that is still
    // loading must not load its scene twice.
    const bool isLoading = _gameName == NameOf(gameType) && _isLoading;
    _gameName = NameOf(gameType);
    if (Scenes::Find(_gameName)) {
        OnSceneLoaded();
    } else if (!isLoading) {
        Scenes::LoadAsync(_gameName, SceneMode::Additive)->Completed.Subscribe(*this, [this] { OnSceneLoaded(); });
        _isLoading = true;
    }
}

puzzle::IQuivanController* GameStateSystem::CurrentGameController() const {
    return IsGameBound() ? &dynamic_cast<puzzle::IQuivanController&>(*_currentGameController) : nullptr;
}

void GameStateSystem::PostLoadGame() {
    _currentGameController->PostLoadGame();
}

void GameStateSystem::LoadGame() {
    _currentGameController->LoadGame();
}

void GameStateSystem::LevelStart() {
    _currentGameController->StartGame();
}

void GameStateSystem::LevelComplete() {
    _currentGameController->CompleteGame();
}

void GameStateSystem::LevelFail() {
    _currentGameController->FailGame();
}

void GameStateSystem::RestartLevel() {
    _currentGameController->RestartGame();
}

void GameStateSystem::UnloadLevel() {
    // Going home can unload before any scene is bound, as when the game opens at home.
    if (IsGameBound()) {
        _currentGameController->UnLoadGame();
    }
}

void GameStateSystem::OnSceneLoaded() {
    const Node* scene = Scenes::Find(_gameName);
    if (!scene) {
        // Another game was asked for meanwhile, and its scene will report.
        return;
    }
    _isLoading = false;
    _currentGameController = scene->FindInChildren<BaseGameController>();
    if (!_currentGameController) {
        throw AssetError(fmt::format("The scene {} has no game controller", _gameName));
    }
    // The controller must be bound and initialized before the report, because the game system may
    // enter the level within that call.
    _currentGameController->Initialize();
    Systems().GameSystem().GameSceneLoadingComplete();
}

} // namespace velkit
