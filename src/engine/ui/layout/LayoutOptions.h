#pragma once

#include "engine/ui/Placement.h"

namespace engine::ui {

/// Of a row or a column.
struct LineOptions {
    float Gap = 0;
    Insets Padding;
    /// Where the children gather when there is room to spare.
    Anchor Align = Anchor::Center;
    /// Makes every child as wide as the column, or as tall as the row, unless it has its own size.
    bool Fill = false;
};

struct GridOptions {
    int Columns = 3;
    /// A width of 0 shares the grid's width between the columns; a height of 0 makes cells square.
    Vec2 Cell{0, 0};
    Vec2 Gap{0, 0};
    Insets Padding;
    Anchor Align = Anchor::Top;
};

} // namespace engine::ui
