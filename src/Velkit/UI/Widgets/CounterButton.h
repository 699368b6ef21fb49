#pragma once

#include "Velkit/UI/Widgets/Themed.h"

namespace velkit {

/// Colours the parts of a round event button and of the counter under it. A button may lack any of them.
class CounterButton : public ThemeFollower {
public:
    /// When set, only the ring and the counter follow the theme.
    bool CanUpdateBg = false;

    Ref<ui::Graphic> OuterRing;
    Ref<ui::Graphic> CounterBg;
    Ref<ui::Graphic> ProgressBg;
    Ref<ui::Graphic> Notch;
    Ref<ui::Graphic> Bg;
    Ref<ui::Graphic> LockedOuterRing;
    Ref<ui::Graphic> LockedCounterBg;
    Ref<ui::Graphic> LockedBg;

protected:
    void Paint(const ThemeData& theme) override;
};

} // namespace velkit
