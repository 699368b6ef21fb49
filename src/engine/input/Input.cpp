/*
 * Turns pointer, wheel and key events, queued as they arrive, into touches and keystrokes that
 * hold for one frame. BeginFrame ages the touches and then applies events in order, until one
 * cannot share the frame with what has already happened. That event and all behind it wait for the
 * next frame, so a quick press and release are both seen. The wheel pinch and the primary pointer
 * are brought up to date last, from the resulting touches.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

Input& Input::Get() {
    return AppLocal<Input>();
}

Input::Input() {
    Engine::Current().On(Phase::Input).Subscribe(*this, [this] { BeginFrame(); });
}

void Input::PointerDown(int fingerId, Vec2 position) {
    _events.push_back({Event::Kind::Down, fingerId, position});
}

void Input::PointerMove(int fingerId, Vec2 position) {
    _events.push_back({Event::Kind::Move, fingerId, position});
}

void Input::PointerUp(int fingerId, Vec2 position) {
    _events.push_back({Event::Kind::Up, fingerId, position});
}

void Input::Wheel(float steps) {
    _events.push_back({.What = Event::Kind::Wheel, .Steps = steps});
}

void Input::CancelTouches() {
    _events.push_back({Event::Kind::Cancel});
}

void Input::Type(std::string_view utf8) {
    _pendingKeystrokes.push_back({EditKey::None, std::string(utf8)});
}

void Input::PressKey(EditKey key) {
    _pendingKeystrokes.push_back({key, {}});
}

void Input::BeginFrame() {
    AgeTouches();
    _wheelSteps = 0;
    _keystrokes.clear();
    // Keystrokes are not held back as events are: all that are pending arrive in this frame, and
    // the swap leaves the pending list empty.
    _keystrokes.swap(_pendingKeystrokes);

    auto next = _events.begin();
    // When a press and its release arrive together, the press is applied now and the release stops
    // the loop; it is applied in the next frame.
    while (next != _events.end() && TryApply(*next)) {
        ++next;
    }
    _events.erase(_events.begin(), next);

    _wheelPinch.Step(_touches);
    UpdatePrimaryPointer();
}

void Input::AgeTouches() {
    // A touch that is over has been visible for one frame by now. Wheel touches go every frame,
    // before the pinch is stepped with the list again.
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver() || touch.FromWheel; });
    for (Touch& touch : _touches) {
        touch.Phase = TouchPhase::Stationary;
        // TryMove adds to the delta, so it has to start each frame at zero.
        touch.Delta = {0, 0};
    }
}

bool Input::TryApply(const Event& event) {
    switch (event.What) {
    case Event::Kind::Down:
        return TryPress(event);
    case Event::Kind::Move:
        return TryMove(event, TouchPhase::Moved);
    case Event::Kind::Up:
        return TryMove(event, TouchPhase::Ended);
    case Event::Kind::Wheel:
        TurnWheel(event.Steps);
        return true;
    case Event::Kind::Cancel:
        return TryCancel();
    }
    return true;
}

bool Input::TryPress(const Event& event) {
    // A real press ends the pinch first and stays queued until the pinch is no longer active.
    if (_wheelPinch.IsActive()) {
        _wheelPinch.Finish();
        return false;
    }
    // Waits until the ended touch has been removed, so a fast second tap shows as a release and
    // then a new press.
    if (std::ranges::any_of(_touches, &Touch::IsOver)) {
        return false;
    }
    if (Touch* stale = FindTouch(event.FingerId)) {
        // Its release was lost; the old touch has to end before the new one begins.
        if (stale->Phase != TouchPhase::Began) {
            stale->Phase = TouchPhase::Canceled;
        }
        return false;
    }
    _touches.push_back({.FingerId = event.FingerId, .Position = event.Position});
    return true;
}

bool Input::TryMove(const Event& event, TouchPhase phase) {
    Touch* touch = FindTouch(event.FingerId);
    if (!touch || touch->IsOver()) {
        // The mouse also moves with no button held; that only updates the position which TurnWheel
        // hands to the pinch.
        if (event.FingerId == MouseFingerId) {
            _pointerPosition = event.Position;
        }
        return true;
    }
    // A move to the same place is used up here, before the test below could make it hold up the
    // queue. A release in place still goes on, as it has to end the touch.
    if (phase == TouchPhase::Moved && event.Position == touch->Position) {
        return true;
    }
    if (touch->Phase == TouchPhase::Began) {
        return false;
    }
    touch->Phase = phase;
    // Several moves in one frame add up: from 10 to 13 to 18 gives 8.
    touch->Delta += event.Position - touch->Position;
    touch->Position = event.Position;
    return true;
}

void Input::TurnWheel(float steps) {
    // The wheel is ignored while a finger or button is down. Touches of the pinch itself do not
    // block it, since AgeTouches has just removed them.
    if (_touches.empty()) {
        _wheelSteps += steps;
        _wheelPinch.Turn(steps, _pointerPosition);
    }
}

bool Input::TryCancel() {
    const auto justBegan = [](const Touch& touch) { return touch.Phase == TouchPhase::Began; };
    // A touch must be seen to begin before it is canceled, so the cancel waits a frame.
    if (std::ranges::any_of(_touches, justBegan)) {
        return false;
    }
    for (Touch& touch : _touches) {
        if (!touch.IsOver()) {
            touch.Phase = TouchPhase::Canceled;
        }
    }
    _wheelPinch.Finish();
    return true;
}

void Input::UpdatePrimaryPointer() {
    const bool wasHeld = _pointerIsHeld;
    // True while at least one touch is not over, so a second finger neither presses the pointer
    // again nor releases it when lifted first.
    _pointerIsHeld = !std::ranges::all_of(_touches, &Touch::IsOver);
    _pointerWentDown = _pointerIsHeld && !wasHeld;
    _pointerWentUp = wasHeld && !_pointerIsHeld;
    if (!_touches.empty() && !_touches.front().FromWheel) {
        _pointerPosition = _touches.front().Position;
    }
}

Touch* Input::FindTouch(int fingerId) {
    const auto found = std::ranges::find(_touches, fingerId, &Touch::FingerId);
    // The pointer is into the vector, so it is valid only until a touch is added or removed.
    return found == _touches.end() ? nullptr : &*found;
}

} // namespace engine
