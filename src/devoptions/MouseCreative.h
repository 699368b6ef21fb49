#pragma once

#include "devoptions/console/Option.h"

namespace engine::ui {
class Canvas;
}

namespace devoptions {

/// A hand that follows the pointer and dips on each press, for recording the screen.
class MouseCreative final : public Component {
public:
    static MouseCreative& Create(ui::Canvas& canvas);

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
