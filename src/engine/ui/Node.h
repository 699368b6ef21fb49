#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Placement.h"
#include "engine/ui/layout/LayoutOptions.h"

#include <array>
#include <optional>

namespace engine {
class DrawList;
}

namespace engine::ui {

class CanvasGroup;
class Cutout;
class Layout;

/// A scene node with a rectangle that is anchored to its parent's. Units are the canvas's, y is up,
/// and the node's local position is its pivot.
///
/// On each axis a node is stretched between two anchors, has the size it was given, or, having
/// neither, takes the size of what it shows: its sprite, its text, its row of children.
class Node : public engine::Node {
public:
    Node() { MarkAsUiNode(); }

    /// The node as a UI rectangle, or null; a quick `dynamic_cast`.
    static Node* Of(engine::Node* node) { return node && node->IsUiNode() ? static_cast<Node*>(node) : nullptr; }
    static const Node* Of(const engine::Node* node) {
        return node && node->IsUiNode() ? static_cast<const Node*>(node) : nullptr;
    }

    // Placing. Each returns the node, so that they chain. At, Stretch and Dock place the node by
    // hand, which takes it out of its parent's row, column or grid.

    /// Puts the node's own `anchor` point on its parent's, moved by `offset`.
    Node& At(Anchor anchor, Vec2 offset = {0, 0});
    /// The same, but it is the node's `pivot` point that goes there: a badge on a corner is
    /// `At(Anchor::TopRight, {}, Anchor::Center)`.
    Node& At(Anchor anchor, Vec2 offset, Anchor pivot);
    /// Centre to centre, moved by (x, y).
    Node& At(float x, float y) { return At(Anchor::Center, {x, y}); }
    /// Covers the parent.
    Node& Stretch(Insets insets = {});
    /// Lies along one edge of the parent.
    Node& Dock(Edge edge, float thickness, Insets insets = {});
    Node& Size(Vec2 size);
    Node& Size(float width, float height) { return Size(Vec2(width, height)); }
    Node& Size(float side) { return Size(side, side); }
    Node& Wide(float width);
    Node& Tall(float height);
    /// Takes the parent's width; in a row, a share of the width that is left over.
    Node& FillWidth(float share = 1) { return Fill(Horizontal, share); }
    /// Takes the parent's height; in a column, a share of the height that is left over.
    Node& FillHeight(float share = 1) { return Fill(Vertical, share); }
    /// Changes the point it scales and turns about, without moving it.
    Node& PivotAt(Anchor pivot);
    Node& Scaled(float scale);
    Node& Turned(float degreesAnticlockwise);
    Node& Named(std::string_view name);
    Node& Hidden();
    Node& Clipped();
    /// Stops touches from reaching what lies beneath, the board included.
    Node& Blocking();
    Node& AsRow(const LineOptions& options = {});
    Node& AsColumn(const LineOptions& options = {});
    Node& AsGrid(const GridOptions& options = {});

    // The rectangle.

    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    Vec2 RectSize() const { return _size; }
    /// Resizes about the pivot, whatever the anchors.
    void SetRectSize(Vec2 size);
    void SetExtent(Axis axis, float extent);
    /// In the node's own space.
    Rect LocalRect() const;
    /// The upright box around the rectangle, in another node's space.
    Rect RectIn(const engine::Node& space) const;
    Rect WorldRect() const;

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    /// Fractions of the parent. Keeps the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    /// A fraction of the node. Keeps the anchored position.
    void SetPivot(Vec2 pivot);
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }
    /// How much larger than the space between its anchors the node is.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// The bottom left corner's offset from AnchorMin.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    /// The top right corner's offset from AnchorMax.
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    // Layout. Anchors act at once; rows, columns, grids and sizes that follow content are worked
    // out at the end of a frame in which something changed.

    /// Works them out now, for code that has to read the result. Hidden nodes are laid out too.
    void UpdateLayout();
    /// Call when the preferred size may have changed.
    void InvalidateLayout();
    /// What the content needs. Asked for only when the node has no width of its own.
    virtual float PreferredWidth();
    /// What the content needs at the present width.
    virtual float PreferredHeight();
    /// False when the preferred size should be kept even where it does not fit.
    virtual bool CanShrink() const { return true; }
    bool IgnoresLayout() const { return _ignoresLayout; }
    void SetIgnoresLayout(bool ignores);
    /// Drops the given size on an axis, so that it follows the content again.
    void FitContent(Axis axis);
    std::optional<float> GivenExtent(Axis axis) const { return _givenSize[axis]; }

    // What holds for the whole subtree.

    /// The node's group, added at first use.
    CanvasGroup& Group();
    bool Clips() const { return _clips; }
    void SetClips(bool clips);
    Cutout* FindCutout() const;
    /// Above 0, the subtree is drawn and touched over the rest of the canvas, higher orders over
    /// lower ones, and escapes its ancestors' clipping.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    // Touches.

    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }
    /// A smaller node still takes touches over this many units each way.
    float MinTouchSize() const { return _minTouchSize; }
    void SetMinTouchSize(float size) { _minTouchSize = size; }

    /// Draws the node itself, in its own space, before its children.
    virtual void Draw(DrawList&) {}

protected:
    /// Says that the node looks different; frames in which nothing does are not drawn.
    void RequestRedraw() const;
    /// Sets a field that affects the picture.
    template <class T> void Change(T& field, const T& value) {
        if (!(field == value)) {
            field = value;
            RequestRedraw();
        }
    }

    virtual void OnResized() {}
    /// Called on a layout pass that reaches the node, before its children's turn.
    virtual void OnLayout(Axis) {}

    void OnLocalPositionChanged() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    friend class Cutout;
    friend class Layout;

    Node& Fill(Axis axis, float share);
    Node& AsLine(Axis direction, const LineOptions& options);
    void RememberGivenSize();
    bool IsStretched(Axis axis) const { return _anchorMin[axis] != _anchorMax[axis]; }
    Node* UiParent() const;
    Rect ParentRect() const;
    /// Recomputes the size and local position from the anchors, then those of the children.
    void Reflow(Vec2 anchoredPosition);
    void LayOut(Axis axis, bool isArranged);
    static void LayOutChildren(engine::Node& parent, Axis axis, bool hasLayout);

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{0, 0};
    Vec2 _size{0, 0};
    Vec2 _reflowedPivot{0.5f, 0.5f};
    /// The anchors as a point in the parent's space. The local position is this plus the anchored one.
    Vec2 _anchorPoint{0, 0};
    Vec2 _anchoredPosition{0, 0};

    std::array<std::optional<float>, 2> _givenSize;
    /// Where the parent's layout last put the pivot. A node that was moved off it, by a tween say,
    /// is left alone until its place changes.
    std::array<std::optional<float>, 2> _slot;
    Vec2 _fillShare{0, 0};
    std::array<bool, 2> _needsLayout{true, true};
    bool _isLayingOut = false;
    bool _isReflowing = false;
    bool _ignoresLayout = false;

    Ref<Layout> _layout;
    Ref<Cutout> _cutout;
    int _sortingOrder = 0;
    float _minTouchSize = 0;
    bool _clips = false;
    bool _blocksTouches = false;
};

/// The node itself or its nearest ancestor that is a T, or null.
template <class T> T* NearestNode(engine::Node& node) {
    T* match = dynamic_cast<T*>(&node);
    return match || !node.Parent() ? match : NearestNode<T>(*node.Parent());
}

/// An empty node, to group or place others.
Node& Box(engine::Node& parent, std::string_view name = "Box");
/// Sets its children side by side, from the left.
Node& Row(engine::Node& parent, const LineOptions& options = {});
/// Sets its children one under another, from the top.
Node& Column(engine::Node& parent, const LineOptions& options = {});
Node& Grid(engine::Node& parent, const GridOptions& options = {});
/// Room in a row or a column: so many units, or with none given, all that is left over.
Node& Spacer(engine::Node& parent, std::optional<float> size = {});

} // namespace engine::ui
