#pragma once

#include "Velkit/Game/BaseGameRefs.h"
#include "Velkit/GameCamera/CameraRefs.h"
#include "Velkit/Streak/IStreakListener.h"
#include "engine/tween/Sequence.h"
#include "puzzle/contracts/ICameraHandler.h"
#include "puzzle/render/camera/CameraLimits.h"

namespace puzzle {

class ArrowSelectionInputController;
class IArrowGridHandler;

NAMED_ENUM(CameraStates, Idle, Panning, Zooming, Flick);

/// The camera over the board; it sits on that camera's node. Every frame it eases towards a target
/// position and size, which the player's gestures set. Scripted moves switch the easing off while
/// they run, and end with the level.
class QuivarnCameraController : public Component,
                                public ICameraInjector,
                                public ICameraHandler,
                                public IStreakListener {
public:
    /// A pinch step no larger than this is a trembling finger.
    static constexpr float MinZoomStep = 0.001f;

    void Inject(const CameraRefs& cameraRefs) override { _cameraRefs = cameraRefs; }
    void Initialize(ArrowSelectionInputController& inputController, IArrowGridHandler& grid);
    /// Takes over from the framing that the camera system has just done, and opens the level.
    void SetupCamera();
    void UnloadCamera();
    void UpdateCamera();

    CameraStates CameraState() const { return _cameraState; }
    /// True from the end of the opening animation until the level is unloaded.
    bool IsInGamePlay() const { return _isInGamePlay; }
    const CameraLimits& Limits() const { return _limits; }

    // Gestures, in screen pixels; in QuivarnCameraGestures.cpp.
    void StartPan(Vec2 screenPos);
    void UpdatePan(Vec2 screenPos);
    void StopPan();
    void DetectFlick(float flickDistance, float flickDuration, Vec2 flickDirection);
    void StartZoom();
    /// A positive `scroll` zooms in, about the point under `touchPos`.
    void UpdateZoom(float scroll, Vec2 touchPos);
    void StopZoom();

    void ZoomOutForLevelComplete() override;
    void ZoomOutForBooster(Action onComplete) override;
    void ZoomIn(float targetsize, float delay, Action onComplete) override;
    void PanToTargetPosition(Vec3 targetPos, Action onComplete) override;
    Vec3 GetCameraPosition() override { return GetNode().Position(); }
    Camera* GetCamera() override { return _cameraRefs.Camera.Get(); }
    float GetCameraDefaultSize() override { return _limits.FramedSize; }
    bool IsUsingFixedMaxZoom() override;

    void CarrierWorkDone() override;

private:
    const CameraConfig& Config() const { return *_cameraRefs.Config; }
    float Size() const { return _cameraRefs.Camera->OrthographicSize(); }
    void SetSize(float size);
    Tween TweenSize(float size, float seconds, Ease ease);
    Vec3 WorldPointAt(Vec2 screenPos) const;
    float PanSpeed() const;

    /// Frames the board again for a window that has changed its shape.
    void Reframe();

    void PlayOpeningZoomOut();
    void PlayOpeningZoomIn(float delay);
    void CompleteOpening();

    void ZoomOutToBoard(Action onComplete);
    void RunZoom(tween::Sequence zoom, Action onComplete);
    bool IsOnDefaultSetting() const;
    bool IsBoardFullyVisible() const;

    CameraRefs _cameraRefs;
    Ref<ArrowSelectionInputController> _inputController;
    Ref<IArrowGridHandler> _grid;
    CameraLimits _limits;

    Scope _level;
    tween::Sequence _openingSequence;
    tween::Sequence _zoomSequence;
    Action _onZoomComplete;
    Tween _flickSpeedTween;

    Vec3 _targetPosition;
    Vec3 _previousTargetPosition;
    float _targetOrthoSize = 0.0f;
    float _cameraMoveSpeed = 0.0f;
    /// The world point under the finger when the drag began.
    Vec3 _dragOrigin;
    CameraStates _cameraState = CameraStates::Idle;
    bool _isPanning = false;
    bool _isFlick = false;
    bool _isInGamePlay = false;
    bool _stopUpdate = true;
    /// The window was resized. Framing waits until no scripted move runs.
    bool _isFramingStale = false;
};

} // namespace puzzle
