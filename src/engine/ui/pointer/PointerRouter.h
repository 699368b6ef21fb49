#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/input/Touch.h"
#include "engine/ui/pointer/PointerHandler.h"

#include <optional>
#include <vector>

namespace engine::ui {

class Button;
class Node;

/// Turns each frame's touches into the presses, clicks and drags of the nodes under them.
///
/// The UI follows one finger at a time, so two buttons can never be tapped at once.
class PointerRouter : public Object {
public:
    static PointerRouter& Get();
    PointerRouter();

    /// A finger landed, on this node or on none. Fired before the node hears of it.
    Signal<Node*> OnAnyPress;

    /// Whether the finger landed on the UI; nothing for a finger that is not down.
    std::optional<bool> BeganOnUi(int fingerId) const;

private:
    struct Finger {
        int Id;
        bool BeganOnUi;
    };

    struct Listener {
        Ref<Node> Site;
        Ref<PointerHandler> Handler;
    };

    struct Press {
        PointerEvent Event;
        Ref<Button> PressedButton;
        /// Those that heard the press and have not yet heard its end.
        std::vector<Listener> Listeners;
        /// Those that could take a drag, nearest first.
        std::vector<Ref<DragHandler>> Draggables;
        Ref<DragHandler> Dragged;
        bool IsDrag = false;
    };

    void Route();
    void Land(const Touch& touch);
    void BeginPress(const Touch& touch, Node& hit);
    void Follow(const Touch& touch);
    void BeginDragIfFarEnough();
    void Lift(const Touch& touch);
    std::vector<Listener> Release();
    void RouteWheel(float steps, Vec2 position);

    static std::vector<Listener> ListenersOf(Node& hit);
    static std::vector<Ref<DragHandler>> DraggablesOf(Node& hit);

    std::vector<Finger> _fingers;
    std::optional<Press> _press;
};

} // namespace engine::ui
