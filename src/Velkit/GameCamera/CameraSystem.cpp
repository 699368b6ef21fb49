/*
 * Holds the game's cameras, frames the active level's board and shakes the view. InitializeCamera
 * must run before framing, because it hands the camera and settings to the framer. Loading a level
 * clears the reserved screen shares and frames afresh, while a later change of share only signals
 * that framing is due.
 */
#include "Velkit/GameCamera/CameraSystem.h"

#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameCamera/CameraConfig.h"
#include "engine/tween/Tweens.h"
#include "puzzle/config/ActiveLevel.h"

namespace velkit {
namespace {

/// Of the screen's height, at either end: the board keeps the middle two fifths at least.
constexpr float MaxClearance = 0.3f;

// The pointer refers into the configs, so the caller must not free it.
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
    // Reached only by a value outside the enumerators; ShakeCamera then does nothing.
    return nullptr;
}

} // namespace

void CameraSystem::PreInitialize() {
    // Pairs each remote field with its setting in the camera config. A new remote field needs a
    // pair here to be mirrored.
    const auto pairFields = [](auto& data, auto visit) {
        CameraConfig& config = Configs::GameConfigs().CameraConfig();
        visit(data.UseFixZoomOut, config.UseFixZoomOut);
        visit(data.FixMaxZoomOut, config.FixMaxZoomOut);
    };
    _remoteData.RegisterMirror(pairFields, [this](const CameraConfigRemoteData&) {
        Log::Info("Camera Config PAYLOAD{}", _remoteData.Payload().Dump());
    });
}

void CameraSystem::InitializeCamera(const CameraRefs& cameraRefs) {
    _cameraRefs = cameraRefs;
    _boardFramer->Initialize(cameraRefs.Camera, Configs::GameConfigs().CameraSystemConfigs());
}

void CameraSystem::LoadGame() {
    // Clearances belong to one level, so they are reset before the new board is measured.
    _clearTop = _clearBottom = 0.0f;
    _boardFramer->SetClearance(_clearTop, _clearBottom);
    FrameBoard();
}

void CameraSystem::KeepClearAtTop(float share) {
    // A share of 0.5 is cut to 0.3, and a negative one becomes 0.
    _clearTop = std::clamp(share, 0.0f, MaxClearance);
    _boardFramer->SetClearance(_clearTop, _clearBottom);
    FramingChanged.Fire();
}

void CameraSystem::KeepClearAtBottom(float share) {
    _clearBottom = std::clamp(share, 0.0f, MaxClearance);
    _boardFramer->SetClearance(_clearTop, _clearBottom);
    FramingChanged.Fire();
}

void CameraSystem::FrameBoard() {
    // A shake still running would end on the old position.
    _shake.Kill();
    const auto* level = dynamic_cast<const puzzle::QuivarnLevelData*>(&Systems().LevelSystem().ActiveLevelData());
    // A level of another type leaves the camera and the stored distance as they were.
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
    // The running shake is ended first, so that two shakes never move the same node together.
    _shake.Kill(true);
    _shake = tween::ShakePosition(Camera()->GetNode(), preset->Duration, preset->Strength,
                                  {.Vibrato = preset->Vibrato, .Randomness = preset->Randomness});
}

} // namespace velkit
