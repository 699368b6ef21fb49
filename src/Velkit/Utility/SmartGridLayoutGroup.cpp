#include "Velkit/Utility/SmartGridLayoutGroup.h"

namespace velkit {

void SmartGridLayoutGroup::ArrangeItems(ui::Axis axis, Items items) {
    const std::size_t leftOver = axis == ui::Horizontal ? items.size() % static_cast<std::size_t>(Columns()) : 0;
    // Each cell is placed once, so that one which a tween is moving is not pulled back at every pass.
    GridLayout::ArrangeItems(axis, items.first(items.size() - leftOver));
    AlignLastRow(items.last(leftOver));
}

void SmartGridLayoutGroup::AlignLastRow(Items row) {
    const float rowWidth = RunLength(ui::Horizontal, static_cast<int>(row.size()));
    const float cellWidth = CellSize().x;
    float left = Options().Padding.Left + (Host().Width() - Options().Padding.Total().x - rowWidth) / 2;
    for (ui::Node* cell : row) {
        Place(*cell, ui::Horizontal, left, cellWidth);
        left += cellWidth + Options().Gap.x;
    }
}

} // namespace velkit
