/*
 * Builds the second game's scene and connects its camera and background to the controller that
 * drives it. BuildTestGameScene creates the cameras first, hangs the camera controller and the
 * background references on the camera's node, and injects both into TestGameRefs, from which
 * Initialize later reads them.
 */
#include "secondgame/TestGameController.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Game/GameType.h"
#include "Velkit/GameCamera/GameCameras.h"
#include "Velkit/Gameplay/GameBackgroundRefs.h"
#include "Velkit/Gameplay/GameBackgroundSystem.h"

namespace secondgame {

void TestGameRefs::Inject(ICameraInjector* camera, velkit::GameBackgroundRefs* backgroundRefs) {
    // The cast gives null for an injector of another type, and Initialize dereferences the result.
    CameraController = dynamic_cast<TestGameCameraController*>(camera);
    GameBackgroundRefs = backgroundRefs;
}

void TestGameController::Initialize() {
    if (IsInitialized()) {
        return;
    }
    GameControllerWith::Initialize();
    GameRefs().CameraController->Initialize();
    Systems().GameBackgroundSystem().InitializeRefs(*GameRefs().GameBackgroundRefs);
}

void BuildTestGameScene(Node& scene) {
    Instantiate<TestGameController>(scene, std::string(NameOf(GameType::TestGame)), [](Node& root, auto&) {
        const CameraRefs cameras = AddGameCameras(root);
        Node& camera = cameras.Camera->GetNode();
        auto& cameraController = camera.Add<TestGameCameraController>();
        cameraController.Inject(cameras);
        root.Add<TestGameRefs>().Inject(&cameraController, &camera.Add<GameBackgroundRefs>(cameras.Camera));
    });
}

} // namespace secondgame
