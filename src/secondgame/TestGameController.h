#pragma once

#include "Velkit/Game/BaseGameController.h"
#include "secondgame/TestGameCameraController.h"

namespace secondgame {

/// The parts of the second game's scene.
class TestGameRefs : public BaseGameRefs, public IControllerInjector {
public:
    void Inject(ICameraInjector* camera, velkit::GameBackgroundRefs* backgroundRefs) override;

    Ref<TestGameCameraController> CameraController;
    Ref<velkit::GameBackgroundRefs> GameBackgroundRefs;
};

/// The least that a type of game must have for the kit to load and drive it. Start a new game from a copy.
class TestGameController : public GameControllerWith<TestGameRefs> {
public:
    void Initialize() override;
    void PostLoadGame() override {}
    void StartGame() override {}
    void CompleteGame() override {}
    void FailGame() override {}
    void RestartGame() override {}
};

void BuildTestGameScene(Node& scene);

} // namespace secondgame
