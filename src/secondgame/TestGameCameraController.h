#pragma once

#include "Velkit/Game/BaseGameRefs.h"
#include "Velkit/GameCamera/CameraRefs.h"
#include "puzzle/contracts/ICameraHandler.h"

namespace secondgame {

using namespace velkit;

/// An operation that an interface names and this kind of object does not offer.
struct NotImplementedError : std::logic_error {
    using std::logic_error::logic_error;
};

/// The second game's camera. It has no board, so it is no board camera: it gives no camera to move, and a zoom, a
/// pan or a question about its place raises `NotImplementedError`.
class TestGameCameraController : public Component, public ICameraInjector, public puzzle::ICameraHandler {
public:
    void Inject(const CameraRefs& cameraRefs) override { _cameraRefs = cameraRefs; }
    /// Has the UI drawn over this camera.
    void Initialize();

    Camera* GetCamera() override { return nullptr; }
    void ZoomOutForLevelComplete() override;
    void ZoomOutForBooster(Action onComplete) override;
    void ZoomIn(float targetsize, float delay, Action onComplete) override;
    Vec3 GetCameraPosition() override;
    float GetCameraDefaultSize() override;
    void PanToTargetPosition(Vec3 targetPos, Action onComplete) override;
    bool IsUsingFixedMaxZoom() override;

private:
    CameraRefs _cameraRefs;
};

} // namespace secondgame
