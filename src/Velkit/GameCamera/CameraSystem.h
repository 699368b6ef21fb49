#pragma once

#include "Velkit/GameCamera/BaseBoardFramer.h"
#include "Velkit/GameCamera/CameraRefs.h"
#include "Velkit/GameCamera/CameraShakeType.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Remote/BaseRemoteData.h"
#include "Velkit/Remote/RemoteTopic.h"
#include "engine/tween/Tween.h"

namespace velkit {

struct CameraConfigRemoteData : BaseRemoteData {
    bool UseFixZoomOut = false;
    float FixMaxZoomOut = 0.0f;

    RECORD_FIELDS_WITH_BASE(BaseRemoteData, UseFixZoomOut, FixMaxZoomOut);
};

/// Frames the board whenever a level is loaded, and shakes the camera. It must stand ahead of the
/// game-state system among the modules, since the game's own camera starts from this framing.
class CameraSystem : public Object, public IModule, public IPreInitializor {
public:
    static constexpr const char* RemoteKey = "Camera_Configs";

    void PreInitialize() override;
    void LoadGame() override;

    void InitializeCamera(const CameraRefs& cameraRefs);
    /// Places the camera so that the active level's board fills the margins.
    void FrameBoard();
    /// Keeps the top `share` of the screen clear of the board until the next level loads, for what stands over it
    /// there (the tutorial's tip). The game's camera frames the board again on `FramingChanged`.
    void KeepClearAtTop(float share);
    /// The camera over the board; null until a game's scene is bound.
    engine::Camera* Camera() const { return _cameraRefs.Camera.Get(); }
    /// The distance or the orthographic size that the last framing took.
    float CameraDistance() const { return _cameraDistance; }
    void ShakeCamera(CameraShakeType cameraShakeType);

    Signal<> FramingChanged;

private:
    std::unique_ptr<BaseBoardFramer> _boardFramer = std::make_unique<BoardFramerOrtho>();
    CameraRefs _cameraRefs;
    float _cameraDistance = 0.0f;
    Tween _shake;
    RemoteTopic<CameraConfigRemoteData> _remoteData{RemoteKey};
};

} // namespace velkit
