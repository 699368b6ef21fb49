/*
 * Turns the touches of each frame into presses, drags, clicks and wheel steps for UI nodes. One
 * finger at a time owns the press: Land starts it, Follow updates it and Lift ends it, with all of
 * its state in _press. Every finger is also remembered in _fingers with whether it landed on the
 * UI. A press either stays a possible click or becomes a drag, and its listeners hear the release
 * before the drag begins.
 */
#include "engine/ui/pointer/PointerRouter.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/pointer/HitTest.h"

#include <algorithm>

namespace engine::ui {
namespace {

/// How far a finger may wander and still tap, as a share of the screen's height.
constexpr float DragThreshold = 0.01f;

} // namespace

PointerRouter& PointerRouter::Get() {
    return AppLocal<PointerRouter>();
}

PointerRouter::PointerRouter() {
    // Input subscribes first, so the touches have advanced by the time they are routed.
    Input::Get();
    Engine::Current().On(Phase::Input).Subscribe(*this, [this] { Route(); });
}

std::optional<bool> PointerRouter::BeganOnUi(int fingerId) const {
    const auto finger = std::ranges::find(_fingers, fingerId, &Finger::Id);
    return finger == _fingers.end() ? std::nullopt : std::optional(finger->BeganOnUi);
}

void PointerRouter::Route() {
    const Input& input = Input::Get();
    std::erase_if(_fingers, [&](const Finger& finger) {
        const auto touch = std::ranges::find(input.Touches(), finger.Id, &Touch::FingerId);
        // Drops fingers that are gone, and also those that begin anew, since an id may be reused
        // and Land adds a fresh entry. A lifted finger stays known for as long as Input lists its
        // touch.
        return touch == input.Touches().end() || touch->Phase == TouchPhase::Began;
    });
    for (const Touch& touch : input.Touches()) {
        if (touch.FromWheel) {
            continue;
        }
        if (touch.Phase == TouchPhase::Began) {
            Land(touch);
        } else if (_press && _press->Event.FingerId == touch.FingerId) {
            Follow(touch);
        }
    }
    if (input.WheelSteps() != 0) {
        RouteWheel(input.WheelSteps(), input.PointerPosition());
    }
}

void PointerRouter::Land(const Touch& touch) {
    Node* hit = HitTest(touch.Position);
    _fingers.push_back({touch.FingerId, hit != nullptr});
    // A further finger is recorded for BeganOnUi but starts no press of its own.
    if (_press) {
        return;
    }
    // Fires for presses beside the UI too, with null.
    OnAnyPress.Fire(hit);
    if (hit) {
        BeginPress(touch, *hit);
    }
}

void PointerRouter::BeginPress(const Touch& touch, Node& hit) {
    Press& press = _press.emplace(Press{});
    press.Event = {.FingerId = touch.FingerId, .Position = touch.Position, .PressPosition = touch.Position};
    press.PressedButton = ButtonOf(hit);
    press.Draggables = DraggablesOf(hit);

    bool wasCaught = false;
    for (const auto& draggable : press.Draggables) {
        // OnGrab stands left of the || so that every handler is asked, even after one has reported
        // a catch.
        wasCaught = draggable->OnGrab(press.Event) || wasCaught;
    }
    // A press that caught something in motion gets no listeners, and so no down, up or click.
    if (!wasCaught) {
        press.Listeners = ListenersOf(hit);
    }
    for (const Listener& listener : press.Listeners) {
        Guarded([&] { listener.Handler->OnPointerDown(press.Event); });
    }
}

void PointerRouter::Follow(const Touch& touch) {
    Press& press = *_press;
    press.Event.Position = touch.Position;
    press.Event.Delta = touch.Delta;
    if (touch.Delta != Vec2(0)) {
        // In the frame in which a drag starts, the handler gets OnDragBegin and then OnDrag.
        BeginDragIfFarEnough();
        if (press.Dragged) {
            Guarded([&] { press.Dragged->OnDrag(press.Event); });
        }
    }
    if (touch.IsOver()) {
        // Lift still reads _press, so the reset has to come after it.
        Lift(touch);
        _press.reset();
    }
}

void PointerRouter::BeginDragIfFarEnough() {
    Press& press = *_press;
    const Vec2 travel = glm::abs(press.Event.Position - press.Event.PressPosition);
    // On a screen 1920 pixels high this is 19.2 pixels.
    const float threshold = DragThreshold * static_cast<float>(Engine::Current().ScreenSize().y);
    // Without anything draggable above the pressed node, the finger may wander any distance and
    // still click.
    if (press.IsDrag || press.Draggables.empty() || glm::length(travel) < threshold) {
        return;
    }
    // Set even when no handler follows this axis: the direction is decided once, and the press can
    // no longer click.
    press.IsDrag = true;
    Release();

    // An exact diagonal counts as vertical.
    const Axis axis = travel.x > travel.y ? Horizontal : Vertical;
    // The list runs from the pressed node upwards, so the first match is the nearest; a handler
    // that has since gone is passed over.
    const auto takesIt = [axis](const Ref<DragHandler>& handler) { return handler && handler->DragsAlong(axis); };
    const auto taker = std::ranges::find_if(press.Draggables, takesIt);
    if (taker != press.Draggables.end()) {
        press.Dragged = *taker;
        Guarded([&] { press.Dragged->OnDragBegin(press.Event); });
    }
}

void PointerRouter::Lift(const Touch& touch) {
    Press& press = *_press;
    if (press.Dragged) {
        Guarded([&] { press.Dragged->OnDragEnd(press.Event); });
    }
    // What is under the finger is settled before any handler can change it.
    Node* hit = touch.Phase == TouchPhase::Ended ? HitTest(touch.Position) : nullptr;
    // The press and the lift must belong to the same button, or both to none. A cancelled touch
    // has no hit and never clicks.
    const bool isClick = hit && ButtonOf(*hit) == press.PressedButton.Get();
    // Everyone hears the up before anyone hears a click. After a drag the list is already empty,
    // so no click follows.
    for (const Listener& listener : Release()) {
        // Handlers are checked again because an earlier callback may have removed one. Without a
        // button, lifting over a sibling of the pressed node clicks only the ancestors they share.
        if (isClick && listener.Handler && hit->IsWithin(*listener.Site)) {
            Guarded([&] { listener.Handler->OnPointerClick(press.Event); });
        }
    }
}

std::vector<PointerRouter::Listener> PointerRouter::Release() {
    // Empties the list before calling anyone, so that no listener gets a second up for the same
    // press.
    std::vector<Listener> listeners = std::exchange(_press->Listeners, {});
    for (const Listener& listener : listeners) {
        if (listener.Handler) {
            Guarded([&] { listener.Handler->OnPointerUp(_press->Event); });
        }
    }
    return listeners;
}

void PointerRouter::RouteWheel(float steps, Vec2 position) {
    Node* hit = HitTest(position);
    if (!hit) {
        return;
    }
    for (const auto& draggable : DraggablesOf(*hit)) {
        // The nearest handler that accepts the step ends the search.
        if (draggable->OnWheel(steps)) {
            return;
        }
    }
}

std::vector<PointerRouter::Listener> PointerRouter::ListenersOf(Node& hit) {
    const Button* button = ButtonOf(hit);
    // With a button, its own state decides whether the press is heard; without one, the canvas
    // groups do.
    if (button ? !button->AnswersTaps() : !GroupsAllowInteraction(hit)) {
        return {};
    }
    std::vector<Listener> listeners;
    // Climbs from the hit node up to and including the button, or to the top when there is none.
    // On each node the components come before the node itself.
    for (Node* node = &hit; node; node = node == button ? nullptr : NearestNode<Node>(*node->Parent())) {
        for (const auto& component : node->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && component->IsActiveAndEnabled()) {
                listeners.push_back({node, handler});
            }
        }
        if (auto* handler = dynamic_cast<PointerHandler*>(node)) {
            listeners.push_back({node, handler});
        }
    }
    return listeners;
}

std::vector<Ref<DragHandler>> PointerRouter::DraggablesOf(Node& hit) {
    std::vector<Ref<DragHandler>> draggables;
    // Goes on past buttons to the root, so a list can be dragged by a button inside it.
    for (engine::Node* node = &hit; node; node = node->Parent()) {
        auto* handler = dynamic_cast<DragHandler*>(node);
        if (handler && GroupsAllowInteraction(*node)) {
            draggables.emplace_back(handler);
        }
    }
    return draggables;
}

} // namespace engine::ui
