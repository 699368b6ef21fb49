#pragma once

#include "devoptions/console/Option.h"

namespace engine::ui {
class Canvas;
}

namespace devoptions {

/// assets/config/MouseCreative.json: whether the game shows the recording pointer, and where beside the pointer.
struct MouseCreativeConfig {
    bool IsShown = false;
    /// In screen pixels.
    Vec2 Offset{0, 0};

    RECORD_FIELDS(IsShown, Offset);
};

/// A hand that follows the pointer and dips on each press, for recording the screen.
class MouseCreative final : public Component {
public:
    /// Over everything else on the canvas, and never in the way of a touch.
    static MouseCreative& Create(ui::Canvas& canvas);
    /// On the canvas of the device's own sheets, which lies over the game and the console, when the config asks.
    static MouseCreative* CreateIfShown();

    /// Added to the pointer's position, in screen pixels.
    Vec2 Offset{0, 0};

    /// Where the cursor was last put, in the canvas's own units.
    Vec2 Position() const { return _pos; }

private:
    void OnUpdate() override;

    Ref<ui::Canvas> _canvas;
    Vec2 _pos{0, 0};
};

} // namespace devoptions
