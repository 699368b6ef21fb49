#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Node.h"

#include <span>
#include <vector>

namespace engine::ui {

/// Places the children of a ui::Node, all widths first and then all heights. A node has one layout
/// at most; `AsRow`, `AsColumn` and `AsGrid` add the usual ones.
class Layout : public Component {
public:
    /// Makes this the layout of its node.
    void Install();

    /// The room that the children need.
    float Measure(Axis axis);
    void Arrange(Axis axis);

protected:
    using Items = std::span<ui::Node* const>;

    /// The items are the shown children that take part, in sibling order.
    virtual float MeasureItems(Axis axis, Items items) = 0;
    virtual void ArrangeItems(Axis axis, Items items) = 0;

    ui::Node& Host() const;

    /// The item's own size, or else its preferred one.
    static float NaturalExtent(ui::Node& item, Axis axis);
    static float FillShare(const ui::Node& item, Axis axis) { return item._fillShare[axis]; }
    /// `start` is the distance from the host's left or top edge.
    void Place(ui::Node& item, Axis axis, float start, float extent) const;
    /// How much of the spare room goes before the items, counting from the left or the top.
    static float LeadShare(Anchor align, Axis axis);
    static float LeadPadding(const Insets& padding, Axis axis);

private:
    Items CollectItems();

    std::vector<ui::Node*> _items;
};

} // namespace engine::ui
