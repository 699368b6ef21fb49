#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace engine::ui {

/// A node's presses as signals, for code that is not a component of that node. The node, or one of
/// its descendants, has to block touches.
class PointerEvents : public Component, public PointerHandler {
public:
    Signal<> OnDown;
    Signal<> OnUp;
    Signal<> OnClick;

    void OnPointerDown(const PointerEvent&) override { OnDown.Fire(); }
    void OnPointerUp(const PointerEvent&) override { OnUp.Fire(); }
    void OnPointerClick(const PointerEvent&) override { OnClick.Fire(); }
};

} // namespace engine::ui
