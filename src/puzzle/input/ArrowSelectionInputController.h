#pragma once

#include "engine/input/Touch.h"
#include "puzzle/Puzzle.h"

#include <set>

namespace puzzle {

class IArrowSelectionHandler;
class ITouchFeedback;
class QuivarnCameraController;
struct InputConfig;

NAMED_ENUM(InputType, Idle, Pan, Zoom);

/// Names for the input controller's own blockers.
namespace InputBlockerType {
inline constexpr std::string_view SpawningArrows = "SpawningArrows";
inline constexpr std::string_view WrongMove = "WrongMove";
inline constexpr std::string_view Miscellaneous = "Miscellaneous";
} // namespace InputBlockerType

/// Tells a tap from a pan and a pinch. A tap goes to the board, the others to its camera; a press
/// that begins on the UI is left alone.
class ArrowSelectionInputController : public Component {
public:
    void Initialize(QuivarnCameraController& camController, IArrowSelectionHandler& arrowSelectionHandler,
                    ITouchFeedback& touchFeedback);
    void LoadGame();
    /// Reads this frame's touches.
    void CheckForArrowSelection();
    /// The same rules for a device whose mouse does not act as a finger.
    void MouseInputUpdate();

    bool InputEnabled() const { return _inputEnabled; }
    void InitialCamAnimationComplete() { ForceEnableInput(); }
    void ForceEnableInput();
    void AddInputBlockerTag(std::string_view inputBlockerName);
    void RemoveInputBlockerTag(std::string_view inputBlockerName);
    void SetInputType(InputType inputType) { _inputType = inputType; }

private:
    void TouchInputUpdate();
    void UpdateSingleTouch(const Touch& touch);
    void UpdateTouchZoom(const Touch& first, const Touch& second);
    void Zoom(float amount, Vec2 centre);

    void Press(Vec2 position);
    void Drag(Vec2 position, float panThreshold);
    void Release(Vec2 position);
    void StartPan(Vec2 position);
    void StopPan(Vec2 position);
    bool CanTapArrow(Vec2 position) const;
    void HandleInput(Vec2 screenPosition);

    const InputConfig* _inputConfig = nullptr;
    Ref<QuivarnCameraController> _camController;
    Ref<IArrowSelectionHandler> _arrowSelectionHandler;
    Ref<ITouchFeedback> _touchFeedback;

    bool _inputEnabled = false;
    std::set<std::string> _inputBlockers;
    /// The present press began outside the UI.
    bool _isValidInput = false;
    InputType _inputType = InputType::Idle;
    /// A second finger has joined the present press, so it can no longer be a tap.
    bool _hasPinched = false;

    double _tapStartTime = 0.0;
    Vec2 _tapStartPos;
    double _panStartTime = 0.0;
    Vec2 _panStartPos;
    Vec2 _zoomPinchCenter;
    /// Keeps a pinch that turns into a one-finger drag from jumping.
    Vec2 _panTouchOffset;
    bool _firstPan = false;
    bool _firstZoom = false;
};

} // namespace puzzle
