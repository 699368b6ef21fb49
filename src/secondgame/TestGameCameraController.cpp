/*
 * Stacks the UI's camera on the injected game camera, and answers the board requests of the camera
 * interface by throwing through one shared helper. Inject has to run before Initialize, which
 * reads the references it stores.
 */
#include "secondgame/TestGameCameraController.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/UI/IUISystem.h"

namespace secondgame {

void TestGameCameraController::Initialize() {
    _cameraRefs.Camera->Stack(Systems().UISystem().GetUICamera());
}

namespace {

// Marked as not returning, so that callers with a return type, such as GetCameraPosition, may end
// without a return statement.
[[noreturn]] void NotABoardCamera(std::string_view operation) {
    throw NotImplementedError(fmt::format("{} is not offered by the second game's camera", operation));
}

} // namespace

void TestGameCameraController::ZoomOutForLevelComplete() {
    NotABoardCamera("ZoomOutForLevelComplete");
}

void TestGameCameraController::ZoomOutForBooster(Action /*onComplete*/) {
    NotABoardCamera("ZoomOutForBooster");
}

void TestGameCameraController::ZoomIn(float /*targetsize*/, float /*delay*/, Action /*onComplete*/) {
    NotABoardCamera("ZoomIn");
}

Vec3 TestGameCameraController::GetCameraPosition() {
    NotABoardCamera("GetCameraPosition");
}

float TestGameCameraController::GetCameraDefaultSize() {
    NotABoardCamera("GetCameraDefaultSize");
}

void TestGameCameraController::PanToTargetPosition(Vec3 /*targetPos*/, Action /*onComplete*/) {
    NotABoardCamera("PanToTargetPosition");
}

bool TestGameCameraController::IsUsingFixedMaxZoom() {
    NotABoardCamera("IsUsingFixedMaxZoom");
}

} // namespace secondgame
