#pragma once

#include "Velkit/Game/BaseGameRefs.h"
#include "Velkit/GameCamera/CameraRefs.h"
#include "puzzle/contracts/ICameraHandler.h"

namespace secondgame {

using namespace velkit;

/// The second game's camera. It has no board to move over, so every scripted move throws.
class TestGameCameraController : public Component, public ICameraInjector, public puzzle::ICameraHandler {
public:
    void Inject(const CameraRefs& cameraRefs) override { _cameraRefs = cameraRefs; }
    /// Has the UI drawn over this camera.
    void Initialize();

    Camera* GetCamera() override { return nullptr; }
    void ZoomOutForLevelComplete() override { NotImplemented(); }
    void ZoomOutForBooster(Action) override { NotImplemented(); }
    void ZoomIn(float, float, Action) override { NotImplemented(); }
    Vec3 GetCameraPosition() override { NotImplemented(); }
    float GetCameraDefaultSize() override { NotImplemented(); }
    void PanToTargetPosition(Vec3, Action) override { NotImplemented(); }
    bool IsUsingFixedMaxZoom() override { NotImplemented(); }

private:
    [[noreturn]] static void NotImplemented();

    CameraRefs _cameraRefs;
};

} // namespace secondgame
