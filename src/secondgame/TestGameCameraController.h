#pragma once

#include "Velkit/Game/BaseGameRefs.h"
#include "Velkit/GameCamera/CameraRefs.h"
#include "puzzle/contracts/ICameraHandler.h"

namespace secondgame {

using namespace velkit;

/// The second game's camera. It has no board to move over, so it stays where the scene put it: a zoom or a pan
/// is over at once, and calls its completion then.
class TestGameCameraController : public Component, public ICameraInjector, public puzzle::ICameraHandler {
public:
    void Inject(const CameraRefs& cameraRefs) override { _cameraRefs = cameraRefs; }
    /// Has the UI drawn over this camera.
    void Initialize();

    Camera* GetCamera() override { return _cameraRefs.Camera.Get(); }
    void ZoomOutForLevelComplete() override {}
    void ZoomOutForBooster(Action onComplete) override { Invoke(onComplete); }
    void ZoomIn(float, float, Action onComplete) override { Invoke(onComplete); }
    Vec3 GetCameraPosition() override;
    float GetCameraDefaultSize() override;
    void PanToTargetPosition(Vec3, Action onComplete) override { Invoke(onComplete); }
    /// Its size never changes, so it is always at its widest.
    bool IsUsingFixedMaxZoom() override { return true; }

private:
    CameraRefs _cameraRefs;
};

} // namespace secondgame
