/*
 * Places and sizes rectangles relative to their parents and lays out their trees. Setters of
 * anchors, offsets and sizes end in Reflow, which turns them into a position and a size and passes
 * a change of size on to the children. InvalidateLayout marks a node and its ancestors, and
 * UpdateLayout later works down the marked paths from the topmost UI node, horizontally before
 * vertically, because a height may depend on the width.
 */
#include "engine/ui/Node.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Cutout.h"
#include "engine/ui/layout/Layout.h"

#include <limits>

namespace engine::ui {
namespace {

/// One pass settles a tree and a second finds nothing to do. More are needed only when a resized
/// node changes its content, as a list does.
constexpr int MostLayoutPasses = 6;

template <class Convert> Rect BoxAround(const Rect& rect, const Convert& convert) {
    constexpr float Far = std::numeric_limits<float>::max();
    Rect box{Vec2(Far), Vec2(-Far)};
    // All four corners count, as a rotation may make any of them the outermost.
    for (const Vec2& corner : {rect.Min, Vec2(rect.Min.x, rect.Max.y), rect.Max, Vec2(rect.Max.x, rect.Min.y)}) {
        const Vec2 point(convert(Vec3(corner, 0)));
        box = {glm::min(box.Min, point), glm::max(box.Max, point)};
    }
    return box;
}

} // namespace

void Node::SetRectSize(Vec2 size) {
    SetExtent(Horizontal, size.x);
    SetExtent(Vertical, size.y);
}

void Node::SetExtent(Axis axis, float extent) {
    // Inverts the sum in Reflow: for 300 across anchors 0 to 1 in a parent of 1000, the delta is
    // -700.
    _sizeDelta[axis] = extent - ParentRect().Size()[axis] * (_anchorMax[axis] - _anchorMin[axis]);
    if (std::exchange(_givenSize[axis], extent) != extent) {
        InvalidateLayout();
    }
    Reflow(_anchoredPosition);
}

Rect Node::LocalRect() const {
    return {-_size * _pivot, _size * (1.0f - _pivot)};
}

Rect Node::RectIn(const engine::Node& space) const {
    return BoxAround(LocalRect(), [&](Vec3 corner) { return space.ToLocal(ToWorld(corner)); });
}

Rect Node::WorldRect() const {
    return BoxAround(LocalRect(), [&](Vec3 corner) { return ToWorld(corner); });
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    // Reflow invalidates only on a new size or pivot, but new anchors may change whether an axis
    // is stretched.
    InvalidateLayout();
    Reflow(_anchoredPosition);
}

void Node::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Reflow(_anchoredPosition);
}

void Node::SetAnchoredPosition(Vec2 position) {
    Reflow(position);
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    RememberGivenSize();
    Reflow(_anchoredPosition);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    RememberGivenSize();
    // Puts the lower corner at min from the lower anchor, whatever the pivot.
    Reflow(min + _sizeDelta * _pivot);
}

void Node::RememberGivenSize() {
    for (const Axis axis : {Horizontal, Vertical}) {
        // On a stretched axis the delta is only a difference from the parent's size, so no size
        // counts as given.
        const auto given = IsStretched(axis) ? std::nullopt : std::optional(_sizeDelta[axis]);
        if (std::exchange(_givenSize[axis], given) != given) {
            InvalidateLayout();
        }
    }
}

Node* Node::UiParent() const {
    return Of(Parent());
}

Rect Node::ParentRect() const {
    const Node* parent = UiParent();
    return parent ? parent->LocalRect() : Rect{};
}

void Node::Reflow(Vec2 anchoredPosition) {
    const Rect room = ParentRect();
    const Vec2 span = _anchorMax - _anchorMin;
    _anchorPoint = room.Min + room.Size() * (_anchorMin + span * _pivot);
    _anchoredPosition = anchoredPosition;
    _isReflowing = true;
    // OnLocalPositionChanged ignores this move, which comes from the anchored position instead of
    // setting it.
    SetLocalPosition(Vec3(_anchorPoint + anchoredPosition, LocalPosition().z));
    _isReflowing = false;

    const Vec2 size = room.Size() * span + _sizeDelta;
    // Children depend on this rectangle's size and pivot, not on its position, so a mere move
    // stops here.
    if (size == _size && _pivot == _reflowedPivot) {
        return;
    }
    // Set before the children reflow, since they read it through ParentRect.
    _size = size;
    _reflowedPivot = _pivot;
    InvalidateLayout();
    for (int i = 0; i < ChildCount(); ++i) {
        if (auto* child = Of(&Child(i))) {
            child->Reflow(child->_anchoredPosition);
        }
    }
    OnResized();
}

void Node::OnLocalPositionChanged() {
    if (!_isReflowing) {
        _anchoredPosition = Vec2(LocalPosition()) - _anchorPoint;
    }
}

void Node::OnParentChanged() {
    _slot = {};
    InvalidateLayout();
    Reflow(_anchoredPosition);
}

void Node::OnChildrenChanged() {
    InvalidateLayout();
}

void Node::InvalidateLayout() {
    RequestRedraw();
    for (engine::Node* node = this; node; node = node->Parent()) {
        if (auto* rect = Of(node)) {
            // LayOut skips an unmarked node with all below it, so every UI ancestor needs the
            // mark.
            rect->_needsLayout = {true, true};
        }
    }
}

void Node::RequestRedraw() const {
    if (IsActiveInHierarchy()) {
        Engine::RequestRedraw();
    }
}

void Node::UpdateLayout() {
    Node* top = this;
    for (engine::Node* node = Parent(); node; node = node->Parent()) {
        if (auto* rect = Of(node)) {
            top = rect;
        }
    }
    // A call made while the tree is being laid out does nothing.
    if (std::exchange(top->_isLayingOut, true)) {
        return;
    }
    // One axis is enough to test, as both are marked together.
    for (int pass = 0; pass < MostLayoutPasses && top->_needsLayout[Horizontal]; ++pass) {
        Guarded([top] {
            top->LayOut(Horizontal, false);
            top->LayOut(Vertical, false);
        });
    }
    top->_isLayingOut = false;
}

void Node::LayOut(Axis axis, bool isArranged) {
    // Cleared before the work, so that a change made during it marks the node for another pass.
    if (!std::exchange(_needsLayout[axis], false)) {
        return;
    }
    if (!isArranged && !IsStretched(axis) && !_givenSize[axis]) {
        // Written without touching _givenSize, so the node goes on following its content.
        _sizeDelta[axis] = axis == Horizontal ? PreferredWidth() : PreferredHeight();
        Reflow(_anchoredPosition);
    }
    OnLayout(axis);
    if (_layout) {
        _layout->Arrange(axis);
    }
    LayOutChildren(*this, axis, static_cast<bool>(_layout));
}

void Node::LayOutChildren(engine::Node& parent, Axis axis, bool hasLayout) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        engine::Node& child = parent.Child(i);
        if (auto* rect = Of(&child)) {
            rect->LayOut(axis, hasLayout && !rect->_ignoresLayout);
        } else {
            // A plain node arranges nothing, so UI nodes below it count as not arranged.
            LayOutChildren(child, axis, false);
        }
    }
}

float Node::PreferredWidth() {
    return _layout ? _layout->Measure(Horizontal) : 0;
}

float Node::PreferredHeight() {
    return _layout ? _layout->Measure(Vertical) : 0;
}

void Node::SetIgnoresLayout(bool ignores) {
    _ignoresLayout = ignores;
    InvalidateLayout();
}

void Node::FitContent(Axis axis) {
    // With no size given, LayOut asks for the preferred one, unless the axis is stretched or a
    // layout arranges the node.
    _givenSize[axis].reset();
    InvalidateLayout();
}

CanvasGroup& Node::Group() {
    return GetOrAdd<CanvasGroup>();
}

Cutout* Node::FindCutout() const {
    return _cutout.Get();
}

void Node::SetClips(bool clips) {
    Change(_clips, clips);
}

void Node::SetSortingOrder(int order) {
    Change(_sortingOrder, order);
}

} // namespace engine::ui
