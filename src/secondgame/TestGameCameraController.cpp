#include "secondgame/TestGameCameraController.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/UI/IUISystem.h"

namespace secondgame {

void TestGameCameraController::Initialize() {
    _cameraRefs.Camera->Stack(Systems().UISystem().GetUICamera());
}

void TestGameCameraController::NotImplemented() {
    throw InvalidOperationError("Not implemented: the test game has no board camera");
}

} // namespace secondgame
