/*
 * Takes the board camera through a level: an opening zoom out and back in, then play, with
 * scripted zooms and pans in between. `Initialize` must come first, as `SetupCamera` uses the grid
 * stored there. Scripted moves raise `_stopUpdate` and lower it when they finish, with the target
 * position and size brought in line with where the camera ends up. Tweens and event subscriptions
 * are tied to `_level`, which `UnloadCamera` resets.
 */
#include "puzzle/render/camera/QuivarnCameraController.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameCamera/CameraConfig.h"
#include "Velkit/GameCamera/CameraSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Sound/SoundSystem.h"
#include "Velkit/Streak/StreakSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/tween/Tweens.h"
#include "puzzle/contracts/IArrowGridHandler.h"
#include "puzzle/contracts/UIBlockerHandler.h"
#include "puzzle/input/ArrowSelectionInputController.h"
#include "puzzle/render/camera/CameraUtility.h"

namespace puzzle {
namespace {

/// Seconds for which a hard level's warning shows over the whole board.
constexpr float HardLevelHold = 2.0f;
// Seconds between the carrier's report and the zoom in.
constexpr float HoldAfterCarrier = 0.2f;
// A share of the booster zoom's duration, not seconds: for a zoom of 2 seconds the sound comes at
// 0.5.
constexpr float ZoomSoundAt = 0.25f;

// Decides who starts the opening's zoom in: the zoom out itself when this is false, or
// `CarrierWorkDone` when it is true.
bool IsCarrierDue() {
    StreakSystem& streak = Systems().StreakSystem();
    return streak.IsUnlocked() && streak.StreakTierIndex() >= 0;
}

} // namespace

void QuivarnCameraController::Initialize(ArrowSelectionInputController& inputController, IArrowGridHandler& grid) {
    _stopUpdate = true;
    _cameraRefs.OverlayCamera->Stack(Systems().UISystem().GetUICamera());
    Systems().CameraSystem().InitializeCamera(_cameraRefs);
    _inputController = inputController;
    _grid = grid;
}

void QuivarnCameraController::SetupCamera() {
    UnloadCamera();
    Systems().StreakSystem().StreakSubscription().Subscribe(*this);
    // Takes the camera's present position and size as the framed view, so the board must already
    // be framed when this runs.
    _limits = CameraLimits::For(Config(), GetNode().Position(), Size(), _grid->GetGridSize());
    SetSize(_limits.FramedSize);
    Engine::Current().ScreenResized.Subscribe(_level, [this] { _isFramingStale = true; });
    Systems().CameraSystem().FramingChanged.Subscribe(_level, [this] { _isFramingStale = true; });
    // With `InitialZoomMin` at 8, a board framed at 7 is already close enough and goes straight to
    // play, while one framed at 12 gets the animation.
    if (_limits.FramedSize <= Config().InitialZoomMin) {
        CompleteOpening();
    } else {
        PlayOpeningZoomOut();
    }
}

void QuivarnCameraController::UnloadCamera() {
    Systems().StreakSystem().StreakSubscription().UnSubscribe(*this);
    _level.Reset();
    // Cleared without being called, so a callback from the old level cannot run in the next.
    _onZoomComplete = nullptr;
    _cameraState = CameraStates::Idle;
    _isPanning = false;
    _isFlick = false;
    _isInGamePlay = false;
    _stopUpdate = true;
    _isFramingStale = false;
}

void QuivarnCameraController::Reframe() {
    // Must be asked before `FrameBoard` moves the camera and the limits are replaced, as it
    // compares the present view with the old limits. Position and size are saved early for the
    // same reason.
    const bool wasShownWhole = IsOnDefaultSetting();
    const Vec3 position = GetNode().Position();
    const float size = Size();
    Systems().CameraSystem().FrameBoard();
    _limits = CameraLimits::For(Config(), GetNode().Position(), Size(), _grid->GetGridSize());

    // A player who has panned or zoomed keeps that view.
    _targetPosition = wasShownWhole ? _limits.FramedPosition : _limits.ClampPosition(position);
    // A player's size of 15 under new limits of 5 to 12 becomes 12.
    _targetOrthoSize = wasShownWhole ? _limits.FramedSize : Clamp(size, _limits.SmallestSize, _limits.LargestSize);
    GetNode().SetPosition(_targetPosition);
    SetSize(_targetOrthoSize);
}

// Sets both cameras together; with different sizes the overlay would no longer line up with the
// board.
void QuivarnCameraController::SetSize(float size) {
    _cameraRefs.Camera->SetOrthographicSize(size);
    _cameraRefs.OverlayCamera->SetOrthographicSize(size);
}

Tween QuivarnCameraController::TweenSize(float size, float seconds, Ease ease) {
    return tween::To(
               _level, [this] { return Size(); }, [this](tween::Value value) { SetSize(value.AsFloat()); }, size,
               seconds)
        .Ease(ease);
}

bool QuivarnCameraController::IsUsingFixedMaxZoom() {
    return Config().UseFixZoomOut;
}

void QuivarnCameraController::PlayOpeningZoomOut() {
    // The tag stays until `CompleteOpening` removes it, so every route through the opening has to
    // end there.
    UIBlockerHandler::AddTag(UIBlockerTag::InitialCameraAnimation);
    const CameraConfig& config = Config();
    const bool isHard = Systems().LevelSystem().ActiveLevelInfo().Difficulty != LevelDifficultyType::Normal;
    // A framed size of 12 with an offset of 1 zooms out to 13, starting from the close size set
    // next.
    const float overview = _limits.FramedSize + config.InitialZoomOffset;
    SetSize(config.InitialZoomMin);
    _openingSequence = tween::Sequence(_level)
                           .Append(TweenSize(overview, config.InitialZoomOutDuration, config.InitialZoomOutEase))
                           .AppendInterval(config.InitialZoomStayDuration)
                           .OnComplete([this, isHard] {
                               // The carrier needs the whole board in view, and says when it is done.
                               if (!IsCarrierDue()) {
                                   // The hold comes on top of the stay that has just ended.
                                   PlayOpeningZoomIn(isHard ? HardLevelHold : 0.0f);
                               }
                           });
}

void QuivarnCameraController::CarrierWorkDone() {
    // Once play has begun, a late report must not take the view away from the player.
    if (!_isInGamePlay) {
        PlayOpeningZoomIn(HoldAfterCarrier);
    }
}

void QuivarnCameraController::PlayOpeningZoomIn(float delay) {
    const CameraConfig& config = Config();
    // The carrier may report while the zoom out is still running, and two tweens would then write
    // the same size.
    _openingSequence.Kill();
    _openingSequence = tween::Sequence(_level)
                           .AppendInterval(delay)
                           .Append(TweenSize(config.InitialZoomMin, config.InitialZoomDuration, config.InitialZoomEase))
                           .OnComplete([this] { CompleteOpening(); });
}

void QuivarnCameraController::CompleteOpening() {
    _isInGamePlay = true;
    _stopUpdate = false;
    // The opening's tweens changed the size without touching the targets, so these are now set to
    // what is on screen.
    _targetOrthoSize = Size();
    _targetPosition = GetNode().Position();
    _inputController->InitialCamAnimationComplete();
    UIBlockerHandler::RemoveTag(UIBlockerTag::InitialCameraAnimation);
}

void QuivarnCameraController::ZoomOutForLevelComplete() {
    // A zoom that has not begun to move yet would carry on into the celebration.
    if (!IsOnDefaultSetting() || _zoomSequence.IsActive()) {
        ZoomOutToBoard(nullptr);
    }
}

void QuivarnCameraController::ZoomOutForBooster(Action onComplete) {
    // With nothing to move, the callback runs at once. Otherwise it waits for the zoom to end, or
    // runs earlier if another zoom takes its place.
    if (IsBoardFullyVisible() || IsOnDefaultSetting()) {
        Invoke(onComplete);
    } else {
        ZoomOutToBoard(std::move(onComplete));
    }
}

void QuivarnCameraController::ZoomOutToBoard(Action onComplete) {
    const CameraConfig& config = Config();
    _targetPosition = _limits.FramedPosition;
    _targetOrthoSize = _limits.FramedSize;
    // Size and position change side by side, each with its own duration and ease.
    RunZoom(tween::Sequence(_level)
                .Append(TweenSize(_targetOrthoSize, config.BoosterZoomOutDuration, config.BoosterZoomOutEase))
                .Join(tween::Move(GetNode(), _targetPosition, config.BoosterZoomOutMoveDuration)
                          .Ease(config.BoosterZoomOutMoveEase)),
            std::move(onComplete));
}

// Changes the size only and does not hold it to the limits, so the caller has to choose one within
// them.
void QuivarnCameraController::ZoomIn(float targetsize, float delay, Action onComplete) {
    _targetOrthoSize = targetsize;
    RunZoom(tween::Sequence(_level).AppendInterval(delay).Append(
                TweenSize(targetsize, Config().BoosterZoomOutDuration, Config().BoosterZoomOutEase)),
            std::move(onComplete));
}

// Adds the sound and the ending to a prepared sequence. It replaces any zoom in progress, whose
// waiting callback is called early rather than lost.
void QuivarnCameraController::RunZoom(tween::Sequence zoom, Action onComplete) {
    _zoomSequence.Kill();
    _stopUpdate = true;
    const auto playSound = [] { Systems().SoundSystem().PlaySoundEffect(SoundType::CameraZoomOut); };
    _zoomSequence = zoom.InsertCallback(ZoomSoundAt * Config().BoosterZoomOutDuration, playSound).OnComplete([this] {
        // Lowered before the callback runs, so a callback that starts another zoom or pan can
        // raise it again without being overruled.
        _stopUpdate = false;
        InvokeOnce(_onZoomComplete);
    });
    // Whoever waits for the zoom just replaced may be holding an input blocker.
    Invoke(std::exchange(_onZoomComplete, std::move(onComplete)));
}

void QuivarnCameraController::PanToTargetPosition(Vec3 targetPos, Action onComplete) {
    _isPanning = false;
    _isFlick = false;
    _cameraState = CameraStates::Idle;
    _stopUpdate = true;
    // Keeps the camera's height and stops at the edge of the range: around a framed x of 5 with a
    // range of 5, a target x of 12 becomes 10.
    const Vec3 destination = _limits.ClampPosition({targetPos.x, GetNode().Position().y, targetPos.z});
    tween::Move(GetNode(), destination, Config().AutoPanDuration)
        .Ease(Config().AutoPanEase)
        .Owner(_level)
        .OnComplete([this, destination, onComplete] {
            _targetPosition = destination;
            // A zoom may still be running when the pan ends. Updates then stay off until that
            // zoom's own ending lowers the flag.
            _stopUpdate = _zoomSequence.IsActive();
            Invoke(onComplete);
        });
}

bool QuivarnCameraController::IsOnDefaultSetting() const {
    // Compared within a tolerance, since a size reached by a tween need not match to the last bit.
    // With 0.05 around 12, 12.03 passes and 12.1 does not.
    return std::abs(Size() - _limits.FramedSize) < Config().DefaultOrthoSizeTolerance &&
           Approximately(GetNode().Position(), _limits.FramedPosition);
}

bool QuivarnCameraController::IsBoardFullyVisible() const {
    const Vec2 size = _grid->GetGridSize();
    const float middleRow = std::ceil(size.y / 2.0f);
    // A board of 7 by 10 tests x and z at (0, 5), (7, 5), (3.5, 10) and (4, 0). In a view lined up
    // with the board, having all four edges inside means the corners are inside too.
    const std::array edgeMiddles{Vec3{0.0f, 0.0f, middleRow}, Vec3{size.x, 0.0f, middleRow},
                                 Vec3{size.x / 2.0f, 0.0f, size.y}, Vec3{std::ceil(size.x / 2.0f), 0.0f, 0.0f}};
    return std::all_of(edgeMiddles.begin(), edgeMiddles.end(), [this](Vec3 point) {
        return CameraUtility::IsInCameraViewportGivenNormalizedOffset(_cameraRefs.Camera.Get(), point, {});
    });
}

} // namespace puzzle
