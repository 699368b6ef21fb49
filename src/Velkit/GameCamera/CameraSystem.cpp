#include "Velkit/GameCamera/CameraSystem.h"

#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameCamera/CameraConfig.h"
#include "engine/tween/Tweens.h"
#include "puzzle/config/ActiveLevel.h"

namespace velkit {
namespace {

const CameraShakePreset* FindPreset(CameraShakeType type) {
    const CameraSystemConfigs& configs = Configs::GameConfigs().CameraSystemConfigs();
    switch (type) {
    case CameraShakeType::Light:
        return &configs.ShakeLight;
    case CameraShakeType::Medium:
        return &configs.ShakeMedium;
    case CameraShakeType::Hard:
        return &configs.ShakeHard;
    case CameraShakeType::SuperHard:
        return &configs.ShakeSuperHard;
    }
    return nullptr;
}

} // namespace

void CameraSystem::PreInitialize() {
    CameraConfig& config = Configs::GameConfigs().CameraConfig();
    CameraConfigRemoteData defaults;
    defaults.UseFixZoomOut = config.UseFixZoomOut;
    defaults.FixMaxZoomOut = config.FixMaxZoomOut;
    _remoteData.Register(defaults, [this, &config](const CameraConfigRemoteData& data) {
        config.UseFixZoomOut = data.UseFixZoomOut;
        config.FixMaxZoomOut = data.FixMaxZoomOut;
        Log::Info("Camera Config PAYLOAD{}", _remoteData.Payload().Dump());
    });
}

void CameraSystem::InitializeCamera(const CameraRefs& cameraRefs) {
    _cameraRefs = cameraRefs;
    _boardFramer->Initialize(cameraRefs.Camera, Configs::GameConfigs().CameraSystemConfigs());
}

void CameraSystem::LoadGame() {
    _boardFramer->SetTopClearance(0.0f);
    FrameBoard();
}

void CameraSystem::KeepClearAtTop(float share) {
    _boardFramer->SetTopClearance(std::clamp(share, 0.0f, 0.5f));
    FramingChanged.Fire();
}

void CameraSystem::FrameBoard() {
    // A shake still running would end on the old position.
    _shake.Kill();
    const auto* level = dynamic_cast<const puzzle::QuivarnLevelData*>(&Systems().LevelSystem().ActiveLevelData());
    if (level) {
        _cameraDistance =
            _boardFramer->PositionCamera(static_cast<float>(level->XSize - 1), static_cast<float>(level->YSize));
    }
}

void CameraSystem::ShakeCamera(CameraShakeType cameraShakeType) {
    const CameraShakePreset* preset = FindPreset(cameraShakeType);
    if (!Camera() || !preset) {
        return;
    }
    _shake.Kill(true);
    _shake = tween::ShakePosition(Camera()->GetNode(), preset->Duration, preset->Strength,
                                  {.Vibrato = preset->Vibrato, .Randomness = preset->Randomness});
}

} // namespace velkit
