/*
 * Lays items out one after another along a direction, and aligns or stretches each one across it.
 * Every change of options invalidates the host's layout. Along the line, spare room goes to items
 * with a fill share, and a shortage is taken from those that give way; what is left over is placed
 * by the alignment.
 */
#include "engine/ui/layout/LineLayout.h"

#include <algorithm>

namespace engine::ui {

void LineLayout::SetOptions(Axis direction, const LineOptions& options) {
    _direction = direction;
    _options = options;
    Host().InvalidateLayout();
}

void LineLayout::SetGap(float gap) {
    _options.Gap = gap;
    Host().InvalidateLayout();
}

void LineLayout::SetPadding(const Insets& padding) {
    _options.Padding = padding;
    Host().InvalidateLayout();
}

void LineLayout::SetAlign(Anchor align) {
    _options.Align = align;
    Host().InvalidateLayout();
}

float LineLayout::MeasureItems(Axis axis, Items items) {
    const bool isAlong = axis == _direction;
    float content = isAlong ? Gaps(items) : 0;
    for (ui::Node* item : items) {
        const float extent = NaturalExtent(*item, axis);
        // Extents add up along the line; across it the largest one decides.
        content = isAlong ? content + extent : std::max(content, extent);
    }
    return content + _options.Padding.Total()[axis];
}

void LineLayout::ArrangeItems(Axis axis, Items items) {
    const float room = std::max(Host().RectSize()[axis] - _options.Padding.Total()[axis], 0.0f);
    if (axis == _direction) {
        ArrangeAlong(items, room);
    } else {
        ArrangeAcross(axis, items, room);
    }
}

// Works in two passes: the first totals the extents and keeps them in _extents, the second places
// the items once growth and squeeze are known.
void LineLayout::ArrangeAlong(Items items, float room) {
    const Axis axis = _direction;
    float spare = room - Gaps(items);
    float shares = 0;
    float yielding = 0;
    _extents.clear();
    for (ui::Node* item : items) {
        const float share = FillShare(*item, axis);
        // An item with a share starts from its given size or 0, not from its preferred size, so
        // that shares divide the room evenly.
        const float extent = share > 0 ? item->GivenExtent(axis).value_or(0) : NaturalExtent(*item, axis);
        _extents.push_back(extent);
        spare -= extent;
        shares += share;
        yielding += GivesWay(*item, axis) ? extent : 0;
    }

    // With 120 to spare and shares of 1 and 2, growthPerShare is 40 and the items gain 40 and 80.
    const float growthPerShare = spare > 0 && shares > 0 ? spare / shares : 0;
    // Two yielding items of 60 in a room of 90 without gaps lack 30, so squeeze is 0.25 and each
    // keeps 45. The cap at 1 stops extents from turning negative.
    const float squeeze = spare < 0 && yielding > 0 ? std::min(-spare / yielding, 1.0f) : 0;
    // Zero once growth or squeeze has settled the difference; otherwise the remainder, which may
    // be negative, is shared out by the alignment.
    spare += squeeze * yielding - growthPerShare * shares;

    float start = LeadPadding(_options.Padding, axis) + spare * LeadShare(_options.Align, axis);
    for (size_t i = 0; i < items.size(); ++i) {
        ui::Node& item = *items[i];
        const float kept = GivesWay(item, axis) ? _extents[i] * (1 - squeeze) : _extents[i];
        const float extent = kept + growthPerShare * FillShare(item, axis);
        Place(item, axis, start, extent);
        start += extent + _options.Gap;
    }
}

void LineLayout::ArrangeAcross(Axis axis, Items items, float room) {
    for (ui::Node* item : items) {
        const bool givesWay = GivesWay(*item, axis);
        // The Fill option passes over items that have a given size or cannot shrink; a fill share
        // stretches those too.
        const bool fills = FillShare(*item, axis) > 0 || (_options.Fill && givesWay);
        float extent = fills ? room : NaturalExtent(*item, axis);
        if (givesWay) {
            extent = std::min(extent, room);
        }
        const float lead = (room - extent) * LeadShare(_options.Align, axis);
        Place(*item, axis, LeadPadding(_options.Padding, axis) + lead, extent);
    }
}

float LineLayout::Gaps(Items items) const {
    // The size is unsigned, so subtracting 1 from an empty line would wrap around.
    return items.empty() ? 0 : _options.Gap * static_cast<float>(items.size() - 1);
}

bool LineLayout::GivesWay(const ui::Node& item, Axis axis) {
    return !item.GivenExtent(axis) && item.CanShrink();
}

} // namespace engine::ui
