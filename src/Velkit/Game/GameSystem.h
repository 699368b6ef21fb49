#pragma once

#include "Velkit/Game/IGameSystem.h"
#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/Module/IModuleCreator.h"

#include <vector>

namespace velkit {

/// The only sender of module events. It decides, too, whether the game opens into a level or at home.
class GameSystem : public Object, public IGameSystem {
public:
    explicit GameSystem(IModuleCreator& moduleCreator) : _moduleCreator(moduleCreator) {}

    void Initialize() override;
    void LoadGame() override;
    void LoadHomeView(LoadHomeContextType contextType) override;
    void StartGame() override;
    void LevelComplete() override;
    void LevelFail() override;
    void GameSceneLoadingComplete() override;
    void RestartGame() override;

private:
    /// A module that fails does not keep the event from those after it.
    template <class... Arguments> void Send(void (IModule::*event)(Arguments...), Arguments... arguments);
    void PrepareGameScene();
    void EnterLevel();

    IModuleCreator& _moduleCreator;
    std::vector<IModule*> _modules;
    /// A level starts as soon as the game's scene is bound.
    bool _forceStartGame = false;
};

} // namespace velkit
