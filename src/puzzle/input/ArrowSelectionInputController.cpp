/*
 * Turns pointer input into pans, zooms and taps. A press records where and when a gesture began,
 * movement past a threshold makes it a pan, and two fingers make it a zoom. On release, a gesture
 * that still counts as a tap is cast from the screen onto the board's plane and handed to the
 * selection handler. `Initialize` must run first, since the gesture code uses the collaborators it
 * stores.
 */
#include "puzzle/input/ArrowSelectionInputController.h"

#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "engine/input/Input.h"
#include "engine/ui/pointer/HitTest.h"
#include "puzzle/GameplayHud.h"
#include "puzzle/board/GridUtility.h"
#include "puzzle/config/InputConfig.h"
#include "puzzle/contracts/IArrowSelectionHandler.h"
#include "puzzle/input/ITouchFeedback.h"
#include "puzzle/render/camera/QuivarnCameraController.h"

namespace puzzle {
namespace {

constexpr float ZoomPerPixel = 0.01f;
constexpr float MaxTapDistance = 200.0f;

/// Tells the HUD of the level's first gesture of a kind, so that it can hide the hint for it.
void ReportFirst(bool& isReported, void (IGameplayView::*report)()) {
    // The flag is set before the HUD is looked up, so a first gesture made while there is no HUD
    // is used up and not reported later.
    if (std::exchange(isReported, true)) {
        return;
    }
    if (IGameplayView* hud = FindGameplayView()) {
        (hud->*report)();
    }
}

} // namespace

void ArrowSelectionInputController::Initialize(QuivarnCameraController& camController,
                                               IArrowSelectionHandler& arrowSelectionHandler,
                                               ITouchFeedback& touchFeedback) {
    _inputConfig = &Configs::GameConfigs().InputConfig();
    _camController = camController;
    _arrowSelectionHandler = arrowSelectionHandler;
    _touchFeedback = touchFeedback;
}

// Resets the gesture state and first-gesture flags for a level; input blockers stay as they are.
void ArrowSelectionInputController::LoadGame() {
    _firstPan = false;
    _firstZoom = false;
    _isValidInput = false;
    _inputType = InputType::Idle;
}

// Drops every blocker at once, whoever added it.
void ArrowSelectionInputController::ForceEnableInput() {
    _inputEnabled = true;
    _inputBlockers.clear();
}

void ArrowSelectionInputController::AddInputBlockerTag(std::string_view inputBlockerName) {
    _inputBlockers.emplace(inputBlockerName);
    _inputEnabled = false;
}

void ArrowSelectionInputController::RemoveInputBlockerTag(std::string_view inputBlockerName) {
    _inputBlockers.erase(std::string(inputBlockerName));
    // Input returns only with the last tag: with two held, removing one leaves it disabled.
    if (_inputBlockers.empty()) {
        _inputEnabled = true;
    }
}

void ArrowSelectionInputController::CheckForArrowSelection() {
    if (!_inputEnabled) {
        return;
    }
    const Input& input = Input::Get();
    if (input.PointerWentDown()) {
        // The UI test is made only when the pointer goes down, and its result holds until the next
        // press. A drag that began on the UI therefore stays ignored after it slides onto the
        // board.
        const int fingerId = input.TouchCount() > 0 ? input.GetTouch(0).FingerId : Input::MouseFingerId;
        _isValidInput = !ui::IsPointerOverUi(fingerId);
    }
    if (_isValidInput) {
        TouchInputUpdate();
    }
}

void ArrowSelectionInputController::TouchInputUpdate() {
    const std::span<const Touch> touches = Input::Get().Touches();
    if (touches.size() >= 2) {
        UpdateTouchZoom(touches[0], touches[1]);
        return;
    }
    // The type stays `Zoom` while one finger remains down, which lets `StartPan` know that the pan
    // follows a pinch.
    if (_inputType == InputType::Zoom) {
        _camController->StopZoom();
    }
    if (touches.empty()) {
        // `Release` leaves the type alone; it returns to idle here, once no touches remain, or at
        // the next press.
        _inputType = InputType::Idle;
    } else {
        UpdateSingleTouch(touches[0]);
    }
}

void ArrowSelectionInputController::UpdateSingleTouch(const Touch& touch) {
    switch (touch.Phase) {
    case TouchPhase::Began:
        return Press(touch.Position);
    case TouchPhase::Moved:
        return Drag(touch.Position, _inputConfig->ThresholdForPanning);
    case TouchPhase::Ended:
        return Release(touch.Position);
    case TouchPhase::Stationary:
    case TouchPhase::Canceled:
        return;
    }
}

void ArrowSelectionInputController::MouseInputUpdate() {
    const Input& input = Input::Get();
    const Vec2 position = input.PointerPosition();
    if (input.PointerWentDown()) {
        Press(position);
    } else if (input.PointerWentUp()) {
        Release(position);
    } else if (input.PointerIsHeld()) {
        Drag(position, _inputConfig->TouchThreshold);
    }
    if (input.WheelSteps() != 0.0f) {
        Zoom(input.WheelSteps(), position);
        _camController->StopZoom();
    }
}

void ArrowSelectionInputController::UpdateTouchZoom(const Touch& first, const Touch& second) {
    if (_inputType != InputType::Zoom) {
        _inputType = InputType::Zoom;
        _camController->StartZoom();
    }
    // Stays set until the next press, so lifting the fingers after a quick pinch never counts as a
    // tap.
    _hasPinched = true;
    _zoomPinchCenter = (first.Position + second.Position) * 0.5f;
    const float spread = glm::distance(first.Position, second.Position);
    // Subtracting each finger's delta gives the spread before this movement. Fingers now 300
    // pixels apart that were 280 apart give 20 * 0.01 = 0.2 of zoom.
    const float spreadBefore = glm::distance(first.Position - first.Delta, second.Position - second.Delta);
    Zoom((spread - spreadBefore) * ZoomPerPixel, _zoomPinchCenter);
}

void ArrowSelectionInputController::Zoom(float amount, Vec2 centre) {
    _camController->UpdateZoom(amount, centre);
    // Tiny changes still reach the camera, but do not count as the player's first zoom.
    if (std::abs(amount) > QuivarnCameraController::MinZoomStep) {
        ReportFirst(_firstZoom, &IGameplayView::FirstZoom);
    }
}

void ArrowSelectionInputController::Press(Vec2 position) {
    // A press can follow a release with no empty frame between them.
    _inputType = InputType::Idle;
    _hasPinched = false;
    _tapStartPos = position;
    _tapStartTime = Time::UnscaledNow();
}

void ArrowSelectionInputController::Drag(Vec2 position, float panThreshold) {
    if (_inputType == InputType::Pan) {
        // The offset chosen at the start applies to the whole pan; dropping it midway would make
        // the view jump.
        _camController->UpdatePan(position + _panTouchOffset);
    } else if (glm::distance(_tapStartPos, position) >= panThreshold) {
        StartPan(position);
    }
}

void ArrowSelectionInputController::Release(Vec2 position) {
    // Asked first, because stopping the pan also ends the flick during which a tap must not count.
    const bool isTap = CanTapArrow(position);
    StopPan(position);
    if (isTap) {
        HandleInput(position);
    }
}

void ArrowSelectionInputController::StartPan(Vec2 position) {
    // After a pinch the pan continues from the pinch centre instead of the remaining finger. With
    // the centre at (500, 800) and the finger at (400, 700), the offset is (100, 100) and the pan
    // starts at (500, 800).
    _panTouchOffset = _inputType == InputType::Zoom ? _zoomPinchCenter - position : Vec2{};
    ReportFirst(_firstPan, &IGameplayView::FirstPan);
    _inputType = InputType::Pan;
    _panStartTime = Time::UnscaledNow();
    _panStartPos = position;
    _camController->StartPan(position + _panTouchOffset);
}

void ArrowSelectionInputController::StopPan(Vec2 position) {
    _camController->StopPan();
    if (_inputType == InputType::Pan) {
        // The flick is measured from where the pan began, not from the press, so the movement and
        // time spent reaching the threshold are left out.
        const Vec2 swipe = position - _panStartPos;
        _camController->DetectFlick(glm::length(swipe), static_cast<float>(Time::UnscaledNow() - _panStartTime), swipe);
    }
}

// Both limits are strict: a release exactly `TouchThreshold` pixels away, or exactly
// `TapMaxDuration` seconds later, is no tap.
bool ArrowSelectionInputController::CanTapArrow(Vec2 position) const {
    return !_hasPinched && Time::UnscaledNow() - _tapStartTime < _inputConfig->TapMaxDuration &&
           glm::distance(_tapStartPos, position) < _inputConfig->TouchThreshold &&
           _camController->CameraState() != CameraStates::Flick;
}

void ArrowSelectionInputController::HandleInput(Vec2 screenPosition) {
    const Camera* camera = _camController->GetCamera();
    if (!camera) {
        return;
    }
    // Feedback appears for each accepted tap, even if the ray then misses the board.
    _touchFeedback->ShowFeedback(screenPosition);
    const Ray ray = camera->ScreenRay(screenPosition);
    // The plane lies at the height of the pieces, not the floor, so a slanted view still picks the
    // point seen under the finger. Any cell would define the same plane. The distance is empty
    // when the ray does not meet it.
    const auto distance = ray.DistanceToPlane(Cell{}.At(GridUtility::PieceHeight), axis::Up);
    if (distance && *distance <= MaxTapDistance) {
        _arrowSelectionHandler->OnArrowSelectionAttempt(ray.At(*distance));
    }
}

} // namespace puzzle
