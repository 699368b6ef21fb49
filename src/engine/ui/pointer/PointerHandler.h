#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Placement.h"

namespace engine::ui {

/// One finger on the UI. Positions are screen pixels from the bottom left corner.
struct PointerEvent {
    int FingerId = 0;
    Vec2 Position{0, 0};
    /// Movement since the previous frame.
    Vec2 Delta{0, 0};
    Vec2 PressPosition{0, 0};
};

/// For a component or a node that answers presses. They go to the node that was hit and on up
/// through its ancestors, as far as the first button; a button that is switched off swallows them.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every press once: when the finger lifts, is cancelled or starts a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The finger lifted over what it had pressed, without having dragged anything.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// For a node that follows a finger. The nearest one above the pressed node that moves along the
/// finger's way takes the drag, which lets a list scroll inside a pager.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual bool DragsAlong(Axis axis) const = 0;
    /// A finger landed inside. Returns true when that caught it in motion, which is then no click.
    virtual bool OnGrab(const PointerEvent& event) = 0;
    virtual void OnDragBegin(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd(const PointerEvent& event) = 0;
    /// Returns false to leave the wheel to a handler further up.
    virtual bool OnWheel(float steps) = 0;
};

} // namespace engine::ui
