#pragma once

#include "engine/core/Object.h"
#include "engine/input/Keystroke.h"
#include "engine/input/Touch.h"
#include "engine/input/WheelPinch.h"

#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// What the player's fingers, mouse and keyboard did. The window or the driver feeds it at any
/// time; the game reads one steady picture for the whole of the next frame.
///
/// Positions are screen pixels from the bottom left corner. The mouse is a finger while its button
/// is held, and its wheel is a pinch. Every touch is seen to begin and to end on separate frames.
class Input : public Object {
public:
    static constexpr int MouseFingerId = -1;

    static Input& Get();
    Input();

    /// In the order they began. A touch is still listed on the frame it ends.
    std::span<const Touch> Touches() const { return _touches; }
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches.at(static_cast<size_t>(index)); }

    /// The primary pointer is the oldest finger, or the mouse. It goes down when a first finger
    /// lands and up when the last one lifts, and keeps its position afterwards.
    Vec2 PointerPosition() const { return _pointerPosition; }
    bool PointerWentDown() const { return _pointerWentDown; }
    bool PointerWentUp() const { return _pointerWentUp; }
    bool PointerIsHeld() const { return _pointerIsHeld; }

    /// This frame's turn of the wheel; positive away from the player.
    float WheelSteps() const { return _wheelSteps; }
    std::span<const Keystroke> Keystrokes() const { return _keystrokes; }

    /// True while a text field is being edited: the window then turns on the system's text entry.
    bool WantsText() const { return _wantsText; }
    void SetWantsText(bool wantsText) { _wantsText = wantsText; }

    // Feeding. Finger ids are zero or more.

    void PointerDown(int fingerId, Vec2 position);
    void PointerMove(int fingerId, Vec2 position);
    void PointerUp(int fingerId, Vec2 position);
    void MouseDown(Vec2 position) { PointerDown(MouseFingerId, position); }
    void MouseMove(Vec2 position) { PointerMove(MouseFingerId, position); }
    void MouseUp(Vec2 position) { PointerUp(MouseFingerId, position); }
    /// Turns the wheel where the mouse last was.
    void Wheel(float steps);
    /// Ends every touch without a tap, as when the window loses focus.
    void CancelTouches();
    void Type(std::string_view utf8);
    void PressKey(EditKey key);

private:
    struct Event {
        enum class Kind { Down, Move, Up, Wheel, Cancel };

        Kind What;
        int FingerId = 0;
        Vec2 Position{0, 0};
        float Steps = 0;
    };

    void BeginFrame();
    void AgeTouches();
    /// False when the event would hide a phase that the game has not seen, and must wait a frame.
    bool TryApply(const Event& event);
    bool TryPress(const Event& event);
    bool TryMove(const Event& event, TouchPhase phase);
    void TurnWheel(float steps);
    bool TryCancel();
    void UpdatePrimaryPointer();
    Touch* FindTouch(int fingerId);

    std::vector<Event> _events;
    std::vector<Touch> _touches;
    std::vector<Keystroke> _pendingKeystrokes;
    std::vector<Keystroke> _keystrokes;
    WheelPinch _wheelPinch;
    Vec2 _pointerPosition{0, 0};
    float _wheelSteps = 0;
    bool _pointerWentDown = false;
    bool _pointerWentUp = false;
    bool _pointerIsHeld = false;
    bool _wantsText = false;
};

} // namespace engine
