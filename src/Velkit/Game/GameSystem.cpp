/*
 * Turns game requests into events for the modules, in the order the module list gives. A level is
 * entered by LoadGame and then LevelStart, and only once the scene is bound; until then
 * _forceStartGame remembers the wish, and GameSceneLoadingComplete fulfils it. Initialize must run
 * first, as it fills the module list.
 */
#include "Velkit/Game/GameSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/ForceUpdate/ForceUpdateSystem.h"
#include "Velkit/Game/GameStateSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/UI/IUISystem.h"

#include <utility>

namespace velkit {

void GameSystem::Initialize() {
    _modules = _moduleCreator.GetModules();
    Send(&IModule::Initialize);
    // A build that is too old stops here, with the modules initialized but neither the scene nor
    // the home view loaded.
    if (!Systems().ForceUpdateSystem().CheckForForceUpdate()) {
        return;
    }
    // Kept apart from the flag, which a scene that is already bound clears at once.
    const bool startsInLevel = Systems().LevelSystem().CanForceStartGame() && Systems().LivesSystem().CanPlay();
    _forceStartGame = startsInLevel;
    PrepareGameScene();
    if (!startsInLevel) {
        LoadHomeView(LoadHomeContextType::Initialize);
    }
}

void GameSystem::LoadGame() {
    Systems().UISystem().HideAllViews();
    if (Systems().GameStateSystem().IsGameBound()) {
        EnterLevel();
    } else {
        _forceStartGame = true;
    }
}

void GameSystem::LoadHomeView(LoadHomeContextType contextType) {
    // Withdraws a waiting start, or a scene that finishes loading later would pull the player out
    // of the home view into a level.
    _forceStartGame = false;
    Systems().UISystem().HideAllViews();
    Send(&IModule::LoadHomeView, contextType);
    Send(&IModule::UnloadLevel);
}

void GameSystem::StartGame() {
    Send(&IModule::LevelStart);
}

void GameSystem::LevelComplete() {
    Send(&IModule::LevelComplete);
}

void GameSystem::LevelFail() {
    Send(&IModule::LevelFail);
}

void GameSystem::GameSceneLoadingComplete() {
    // Read and cleared in one step, so one request starts one level.
    if (std::exchange(_forceStartGame, false)) {
        EnterLevel();
    }
}

void GameSystem::RestartGame() {
    // Set before PrepareGameScene, which reports at once when the scene is already there.
    // RestartLevel has then reached the modules before LoadGame and LevelStart follow.
    _forceStartGame = true;
    Send(&IModule::RestartLevel);
    PrepareGameScene();
}

template <class... Arguments> void GameSystem::Send(void (IModule::*event)(Arguments...), Arguments... arguments) {
    // Loops over a copy, so a handler that leads to a change of _modules cannot invalidate the
    // iteration.
    for (IModule* module : std::vector(_modules)) {
        Guarded([&] { (module->*event)(arguments...); });
    }
}

void GameSystem::PrepareGameScene() {
    Systems().GameStateSystem().PreLoadGame(Systems().LevelSystem().GameToLoad());
}

void GameSystem::EnterLevel() {
    Send(&IModule::LoadGame);
    Send(&IModule::LevelStart);
}

} // namespace velkit
