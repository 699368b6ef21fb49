#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine::ui {

/// Cells of one size in a fixed number of columns, filled like a page of text.
class GridLayout : public Layout {
public:
    explicit GridLayout(const GridOptions& options = {}) : _options(options) {}

    const GridOptions& Options() const { return _options; }
    void SetOptions(const GridOptions& options);
    Vec2 CellSize() const;

protected:
    float MeasureItems(Axis axis, Items items) override;
    void ArrangeItems(Axis axis, Items items) override;

    int Columns() const;
    /// The length of a run of cells with the gaps between them.
    float RunLength(Axis axis, int cells) const;

private:
    /// Columns or rows.
    int LineCount(Axis axis, Items items) const;

    GridOptions _options;
};

} // namespace engine::ui
