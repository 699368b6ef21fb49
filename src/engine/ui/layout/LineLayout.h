#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine::ui {

/// A row or a column. Where the line is too short, the children that have no size of their own
/// give way in proportion.
class LineLayout : public Layout {
public:
    Axis Direction() const { return _direction; }
    const LineOptions& Options() const { return _options; }
    void SetOptions(Axis direction, const LineOptions& options);
    void SetGap(float gap);
    void SetPadding(const Insets& padding);
    void SetAlign(Anchor align);

protected:
    float MeasureItems(Axis axis, Items items) override;
    void ArrangeItems(Axis axis, Items items) override;

private:
    void ArrangeAlong(Items items, float room);
    void ArrangeAcross(Axis axis, Items items, float room);
    float Gaps(Items items) const;
    static bool GivesWay(const ui::Node& item, Axis axis);

    Axis _direction = Horizontal;
    LineOptions _options;
    std::vector<float> _extents;
};

} // namespace engine::ui
