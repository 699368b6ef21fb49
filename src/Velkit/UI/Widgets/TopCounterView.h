#pragma once

#include "Velkit/UI/Widgets/Slab.h"
#include "Velkit/UI/Widgets/Themed.h"

namespace velkit {

/// Keeps the pill behind a counter in the theme's colour.
class TopCounterView : public ThemeFollower {
public:
    explicit TopCounterView(Slab& bg) : _bg(bg) {}

protected:
    void Paint(const ThemeData& theme) override {
        _bg->Paint(theme.MainProperties.TopCounterBg, theme[Role::CardBottom], theme[Role::CardLip]);
    }

private:
    Ref<Slab> _bg;
};

} // namespace velkit
