/*
 * Lays items out in equal cells, left to right and then down. Measuring and arranging share
 * CellSize and LineCount, so the measured length and the placed cells agree. Square cells with a
 * shared width take their height from the host's width, which therefore has to be settled first.
 */
#include "engine/ui/layout/GridLayout.h"

#include <algorithm>

namespace engine::ui {

void GridLayout::SetOptions(const GridOptions& options) {
    _options = options;
    Host().InvalidateLayout();
}

Vec2 GridLayout::CellSize() const {
    Vec2 cell = _options.Cell;
    if (cell.x <= 0) {
        const auto columns = static_cast<float>(Columns());
        // With 3 columns, a width of 340, 20 of padding and gaps of 10, room is 300 and each cell
        // is 100 wide.
        const float room = Host().Width() - _options.Padding.Total().x - _options.Gap.x * (columns - 1);
        cell.x = std::max(room / columns, 0.0f);
    }
    if (cell.y <= 0) {
        cell.y = cell.x;
    }
    return cell;
}

float GridLayout::MeasureItems(Axis axis, Items items) {
    return RunLength(axis, LineCount(axis, items)) + _options.Padding.Total()[axis];
}

void GridLayout::ArrangeItems(Axis axis, Items items) {
    const float cell = CellSize()[axis];
    const float spare = Host().RectSize()[axis] - MeasureItems(axis, items);
    const float first = LeadPadding(_options.Padding, axis) + spare * LeadShare(_options.Align, axis);
    int index = 0;
    for (ui::Node* item : items) {
        // With 3 columns, index 4 lands in column 1 of row 1, both counted from 0.
        const int line = axis == Horizontal ? index % Columns() : index / Columns();
        Place(*item, axis, first + static_cast<float>(line) * (cell + _options.Gap[axis]), cell);
        ++index;
    }
}

int GridLayout::Columns() const {
    // At least 1, because callers divide by it.
    return std::max(_options.Columns, 1);
}

float GridLayout::RunLength(Axis axis, int cells) const {
    const auto count = static_cast<float>(cells);
    return cells == 0 ? 0 : count * CellSize()[axis] + (count - 1) * _options.Gap[axis];
}

int GridLayout::LineCount(Axis axis, Items items) const {
    // Rounds up: 7 items in 3 columns need (7 + 2) / 3 = 3 rows.
    return axis == Horizontal ? Columns() : (static_cast<int>(items.size()) + Columns() - 1) / Columns();
}

} // namespace engine::ui
