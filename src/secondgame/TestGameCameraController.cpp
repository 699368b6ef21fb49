#include "secondgame/TestGameCameraController.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/UI/IUISystem.h"

namespace secondgame {

void TestGameCameraController::Initialize() {
    _cameraRefs.Camera->Stack(Systems().UISystem().GetUICamera());
}

Vec3 TestGameCameraController::GetCameraPosition() {
    return _cameraRefs.Camera ? _cameraRefs.Camera->GetNode().Position() : Vec3{};
}

float TestGameCameraController::GetCameraDefaultSize() {
    return _cameraRefs.Camera ? _cameraRefs.Camera->OrthographicSize() : 0.0f;
}

} // namespace secondgame
