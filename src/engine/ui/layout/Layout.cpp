/*
 * Connects a node to its layout and does the work that concrete layouts share. Measure and Arrange
 * gather the items afresh and hand them to the subclass, which sends each one back through Place.
 * Place writes straight into the item's anchors, size and slot.
 */
#include "engine/ui/layout/Layout.h"

namespace engine::ui {

void Layout::Install() {
    ui::Node& host = Host();
    host._layout = *this;
    host.InvalidateLayout();
}

float Layout::Measure(Axis axis) {
    return MeasureItems(axis, CollectItems());
}

void Layout::Arrange(Axis axis) {
    ArrangeItems(axis, CollectItems());
}

ui::Node& Layout::Host() const {
    return dynamic_cast<ui::Node&>(GetNode());
}

Layout::Items Layout::CollectItems() {
    // The returned span views this vector, so it holds only until the next call.
    _items.clear();
    for (engine::Node* child : GetNode().Children()) {
        auto* item = ui::Node::Of(child);
        if (!item) {
            continue;
        }
        if (item->IsActive() && !item->IgnoresLayout()) {
            _items.push_back(item);
        } else {
            // Forgets the old slot, so that a later Place does not compare against an outdated
            // one.
            item->_slot = {};
        }
    }
    return _items;
}

float Layout::NaturalExtent(ui::Node& item, Axis axis) {
    if (const auto given = item.GivenExtent(axis)) {
        return *given;
    }
    return axis == Horizontal ? item.PreferredWidth() : item.PreferredHeight();
}

void Layout::Place(ui::Node& item, Axis axis, float start, float extent) const {
    const Rect room = item.ParentRect();
    // Starts count down from the top but y grows upwards: with a top of 100, a start of 10 and an
    // extent of 30, low is 60.
    const float low = axis == Horizontal ? room.Min.x + start : room.Max.y - start - extent;
    const float slot = low + extent * item._pivot[axis];
    // Nothing moved on this axis, so the reflow is spared.
    if (item._slot[axis] == slot && item._size[axis] == extent && !item.IsStretched(axis)) {
        return;
    }
    item._slot[axis] = slot;
    // Anchored to the host's pivot, an item stays put while the host is resized around it.
    item._anchorMin[axis] = Host().Pivot()[axis];
    item._anchorMax[axis] = item._anchorMin[axis];
    item._sizeDelta[axis] = extent;
    Vec2 position = item.AnchoredPosition();
    position[axis] = slot;
    item.Reflow(position);
}

float Layout::LeadShare(Anchor align, Axis axis) {
    const Vec2 fraction = FractionOf(align);
    // The fraction's y counts from the bottom, the lead from the top: a y of 1 puts no spare room
    // above.
    return axis == Horizontal ? fraction.x : 1 - fraction.y;
}

float Layout::LeadPadding(const Insets& padding, Axis axis) {
    return axis == Horizontal ? padding.Left : padding.Top;
}

} // namespace engine::ui
