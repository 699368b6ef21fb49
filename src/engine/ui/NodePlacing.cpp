/*
 * Turns chained calls such as Box(parent).Size(96).At(Anchor::Top) into anchors, pivot, offsets
 * and flags on a node. At, Stretch and Dock also take the node out of its parent's layout, while
 * the Fill calls leave it there and record a share. Size, Wide and Tall hand over to the extent
 * setters, and AsRow, AsColumn and AsGrid attach a layout component. The free functions at the end
 * build on Box, which adds a plain child node.
 */
#include "engine/ui/Node.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LineLayout.h"

namespace engine::ui {

Node& Node::At(Anchor anchor, Vec2 offset) {
    return At(anchor, offset, anchor);
}

Node& Node::At(Anchor anchor, Vec2 offset, Anchor pivot) {
    for (const Axis axis : {Horizontal, Vertical}) {
        // An axis that was filled keeps its stretched anchors, so FillWidth().At(Anchor::Top)
        // still spans the parent's width and only the vertical anchors close up.
        if (_fillShare[axis] == 0) {
            _anchorMin[axis] = FractionOf(anchor)[axis];
            _anchorMax[axis] = _anchorMin[axis];
            // With both anchors on one point the size delta is the whole size. A node that was
            // given none keeps its present one.
            _sizeDelta[axis] = _givenSize[axis].value_or(_size[axis]);
        }
    }
    _pivot = FractionOf(pivot);
    SetIgnoresLayout(true);
    Reflow(offset);
    return *this;
}

Node& Node::Stretch(Insets insets) {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    SetIgnoresLayout(true);
    // Insets point inward and y is up, so the top right ones are negated. Insets {64, 32} give
    // offsets (64, 32) and (-64, -32), which makes the node 128 narrower and 64 lower than its
    // parent.
    SetOffsets(insets.BottomLeft(), -insets.TopRight());
    return *this;
}

Node& Node::Dock(Edge edge, float thickness, Insets insets) {
    const Axis across = edge == Edge::Left || edge == Edge::Right ? Horizontal : Vertical;
    const bool isLowSide = edge == Edge::Left || edge == Edge::Bottom;
    Vec2 min = insets.BottomLeft();
    Vec2 max = -insets.TopRight();
    // The inset on the far side is overwritten by the thickness. Docked to the top with a
    // thickness of 100 and a top inset of 20, the node runs from 20 to 120 below the parent's top
    // edge.
    if (isLowSide) {
        max[across] = min[across] + thickness;
    } else {
        min[across] = max[across] - thickness;
    }
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _pivot = {0.5f, 0.5f};
    // Across the edge both anchors and the pivot sit on the edge itself; along it the node stays
    // stretched.
    _anchorMin[across] = _anchorMax[across] = _pivot[across] = isLowSide ? 0 : 1;
    SetIgnoresLayout(true);
    SetOffsets(min, max);
    return *this;
}

Node& Node::Size(Vec2 size) {
    SetRectSize(size);
    return *this;
}

Node& Node::Wide(float width) {
    SetExtent(Horizontal, width);
    return *this;
}

Node& Node::Tall(float height) {
    SetExtent(Vertical, height);
    return *this;
}

Node& Node::Fill(Axis axis, float share) {
    _fillShare[axis] = share;
    _anchorMin[axis] = 0;
    _anchorMax[axis] = 1;
    _sizeDelta[axis] = 0;
    FitContent(axis);
    Reflow(_anchoredPosition);
    return *this;
}

Node& Node::PivotAt(Anchor pivot) {
    // The anchored position is measured to the pivot, so it has to move along with it to keep
    // OffsetMin as it was. For a 200 by 100 node, going from Center to BottomLeft shifts it by
    // (-100, -50).
    const Vec2 shift = (FractionOf(pivot) - _pivot) * _sizeDelta;
    _pivot = FractionOf(pivot);
    Reflow(_anchoredPosition + shift);
    return *this;
}

Node& Node::Scaled(float scale) {
    SetLocalScale(scale);
    return *this;
}

Node& Node::Turned(float degreesAnticlockwise) {
    SetLocalEuler({0, 0, degreesAnticlockwise});
    return *this;
}

Node& Node::Named(std::string_view name) {
    SetName(std::string(name));
    return *this;
}

Node& Node::Hidden() {
    SetActive(false);
    return *this;
}

Node& Node::Clipped() {
    SetClips(true);
    return *this;
}

Node& Node::Blocking() {
    SetBlocksTouches(true);
    return *this;
}

Node& Node::AsRow(const LineOptions& options) {
    return AsLine(Horizontal, options);
}

Node& Node::AsColumn(const LineOptions& options) {
    return AsLine(Vertical, options);
}

Node& Node::AsLine(Axis direction, const LineOptions& options) {
    auto& layout = GetOrAdd<LineLayout>();
    layout.SetOptions(direction, options);
    layout.Install();
    return *this;
}

Node& Node::AsGrid(const GridOptions& options) {
    auto& layout = GetOrAdd<GridLayout>();
    layout.SetOptions(options);
    layout.Install();
    return *this;
}

Node& Box(engine::Node& parent, std::string_view name) {
    return parent.AddChild<Node>(std::string(name));
}

Node& Row(engine::Node& parent, const LineOptions& options) {
    return Box(parent, "Row").AsRow(options);
}

Node& Column(engine::Node& parent, const LineOptions& options) {
    return Box(parent, "Column").AsColumn(options);
}

Node& Grid(engine::Node& parent, const GridOptions& options) {
    return Box(parent, "Grid").AsGrid(options);
}

Node& Spacer(engine::Node& parent, std::optional<float> size) {
    Node& spacer = Box(parent, "Spacer");
    // Filling both axes serves rows and columns alike: one axis takes a share of what is left
    // over, the other the parent's extent.
    if (!size) {
        return spacer.FillWidth().FillHeight();
    }
    // The parent must already be a row when this runs. Under any other parent the size becomes a
    // height.
    const auto* line = parent.TryGet<LineLayout>();
    return line && line->Direction() == Horizontal ? spacer.Wide(*size) : spacer.Tall(*size);
}

} // namespace engine::ui
