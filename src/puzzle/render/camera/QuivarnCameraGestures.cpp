// How the board camera follows the player's fingers.

#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameCamera/CameraConfig.h"
#include "Velkit/Level/ILevelSystem.h"
#include "engine/tween/Tweens.h"
#include "puzzle/render/camera/QuivarnCameraController.h"

namespace puzzle {
namespace {

/// Easing never quite arrives. Within this distance the camera does, so that the picture can rest.
constexpr float RestDistance = 0.001f;
// Scales a flick's strength down to world units: at the shortest accepted flick the strength is
// 0.5, so the target moves 0.5 * 0.01 = 0.005 times the direction.
constexpr float FlickCellsPerPixel = 0.01f;
constexpr float ShortestFlickStrength = 0.5f;

/// The first level teaches tapping, and nothing else.
bool IsPanningAllowed() {
    return Systems().LevelSystem().ActiveLevelForView() >= 2;
}

// Returning the target itself, not a value near it, is what lets the inequality tests in
// UpdateCamera turn false and the writes stop.
template <class T> T Approach(T value, T target, float share) {
    return glm::distance(value, target) < RestDistance ? target : Lerp(value, target, share);
}

} // namespace

void QuivarnCameraController::UpdateCamera() {
    if (_stopUpdate) {
        return;
    }
    // The flag is cleared as it is read, so one resize frames the board once. While _stopUpdate
    // holds, the return above leaves the flag set for later.
    if (std::exchange(_isFramingStale, false)) {
        Reframe();
    }
    const CameraConfig& config = Config();
    const Vec3 position = GetNode().Position();
    const float speed = _cameraMoveSpeed;

    // Only the state changes here. _isFlick stays set, so the target still goes through Resist
    // below.
    if (_cameraState == CameraStates::Flick &&
        glm::distance(position, _targetPosition) < config.DistanceThresholdForIdleState) {
        _cameraState = CameraStates::Idle;
    }
    if (Size() != _targetOrthoSize) {
        SetSize(Approach(Size(), _targetOrthoSize, config.ZoomLerpSpeed));
    }
    if (_isFlick) {
        _targetPosition = _limits.Resist(_targetPosition, config.PanElasticity);
    } else if (_isPanning && Approximately(_previousTargetPosition, _targetPosition)) {
        // A finger at rest leaves both targets equal, and the speed drops by PanDecay each frame,
        // never below zero. With a decay of 0.3, a speed of 1.0 runs 0.7, 0.4, 0.1, 0. This frame
        // still moves at the speed read above.
        _cameraMoveSpeed = std::max(0.0f, speed - config.PanDecay);
    }
    if (const Vec3 next = Approach(position, _targetPosition, Time::Delta() * speed); next != position) {
        GetNode().SetPosition(next);
    }
}

Vec3 QuivarnCameraController::WorldPointAt(Vec2 screenPos) const {
    return _cameraRefs.Camera->ScreenToWorld({screenPos.x, screenPos.y, 0.0f});
}

float QuivarnCameraController::PanSpeed() const {
    return Config().PanSpeedCorrection * _limits.ZoomedIn(Size()) + Config().PanLerpSpeed;
}

void QuivarnCameraController::StartPan(Vec2 screenPos) {
    // The tween writes _cameraMoveSpeed as it runs and would overwrite the pan speed set below.
    _flickSpeedTween.Kill();
    _isPanning = true;
    _isFlick = false;
    _targetPosition = GetNode().Position();
    _dragOrigin = WorldPointAt(screenPos);
    _cameraMoveSpeed = PanSpeed();
}

void QuivarnCameraController::UpdatePan(Vec2 screenPos) {
    if (!IsPanningAllowed()) {
        return;
    }
    _cameraState = CameraStates::Panning;
    // Adding the camera's position cancels its own movement, so easing does not disturb the
    // target. With a drag origin at x 2, a camera at 0 and the finger over 3, the target is -1;
    // once the camera has reached -0.5 the finger is over 2.5, and the target is still -1.
    const Vec3 underFinger = _dragOrigin - WorldPointAt(screenPos) + GetNode().Position();
    // These are the two targets left by the previous update, so a decayed speed comes back on the
    // update after the finger moves again.
    if (!Approximately(_previousTargetPosition, _targetPosition)) {
        _cameraMoveSpeed = PanSpeed();
    }
    _previousTargetPosition = std::exchange(_targetPosition, _limits.Resist(underFinger, Config().PanElasticity));
}

// If a pinch interrupted the drag, StartZoom has already cleared _isPanning, and the speed it
// chose is kept.
void QuivarnCameraController::StopPan() {
    // The speed may have decayed to nothing under a resting finger, and the camera must still glide back.
    if (std::exchange(_isPanning, false)) {
        _cameraMoveSpeed = PanSpeed();
    }
    _cameraState = CameraStates::Idle;
    _targetPosition = _limits.ClampPosition(_targetPosition);
}

// Must follow StopPan for the same gesture, since StopPan would set the state to Idle and clamp
// the flick's target.
void QuivarnCameraController::DetectFlick(float flickDistance, float flickDuration, Vec2 flickDirection) {
    const CameraConfig& config = Config();
    if (!IsPanningAllowed() || flickDistance < config.FlickMinDistance || flickDuration > config.FlickMaxDuration) {
        return;
    }
    const float range = config.FlickMaxDistance - config.FlickMinDistance;
    // Zero at the minimum distance, one at the maximum and more beyond it. With limits of 50 and
    // 250, a flick of 150 gives 0.5 and one of 350 gives 1.5. Equal limits give 1 and avoid a
    // division by zero.
    const float force = range > 0.0f ? (flickDistance - config.FlickMinDistance) / range : 1.0f;
    const float reach = LerpUnclamped(ShortestFlickStrength, config.FlickStrength, force) * FlickCellsPerPixel;
    _cameraState = CameraStates::Flick;
    _isFlick = true;
    // The camera moves against the finger so that the board moves with it; screen y becomes world
    // z.
    _targetPosition = GetNode().Position() - Vec3{flickDirection.x, 0.0f, flickDirection.y} * reach;

    const float flickSpeed = Clamp(force * config.FlickSpeed, config.FlickMinSpeed, config.FlickMaxSpeed);
    _flickSpeedTween = tween::Float(_level, _cameraMoveSpeed, flickSpeed, config.FlickSpeedSwitchDuration,
                                    [this](float speed) { _cameraMoveSpeed = speed; });
}

void QuivarnCameraController::StartZoom() {
    _flickSpeedTween.Kill();
    _isPanning = false;
    _cameraState = CameraStates::Zooming;
    _cameraMoveSpeed = Config().ZoomPanLerpSpeed;
}

void QuivarnCameraController::UpdateZoom(float scroll, Vec2 touchPos) {
    if (std::abs(scroll) <= MinZoomStep) {
        return;
    }
    const CameraConfig& config = Config();
    // Steps add up on the target, not on the size still easing towards it, so quick pinches are
    // not lost. The upper bound leaves some slack, which StopZoom takes back: with a largest size
    // of 10 and a slack of 1, a target of 10.5 holds until the fingers lift.
    _targetOrthoSize = Clamp(_targetOrthoSize - config.ZoomIntensity * scroll, _limits.SmallestSize,
                             _limits.LargestSize + config.OrthoOuterBoundRange);

    // The camera moves by as much as the new size would move the point under the fingers.
    const float size = Size();
    const Vec3 before = WorldPointAt(touchPos);
    // The size is changed only to measure and is restored two lines down; UpdateCamera does the
    // visible easing. If halving the size brings the touched point from 4 to 2, the camera at 0
    // shifts by 2 at full intensity, which puts 4 under the fingers again.
    SetSize(_targetOrthoSize);
    const Vec3 after = WorldPointAt(touchPos);
    SetSize(size);
    _targetPosition = _limits.ClampPosition(GetNode().Position() + (before - after) * config.ZoomPanIntensity);
}

void QuivarnCameraController::StopZoom() {
    _cameraState = CameraStates::Idle;
    _targetOrthoSize = Clamp(_targetOrthoSize, _limits.SmallestSize, _limits.LargestSize);
    _targetPosition = _limits.ClampPosition(_targetPosition);
}

} // namespace puzzle
