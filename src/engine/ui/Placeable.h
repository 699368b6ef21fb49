/*
 * Forwards the placing calls to Node and casts the returned reference back to the derived type, so
 * a chain begun on a Text or a Panel can go on to that type's own methods. None of these calls is
 * virtual: made through a plain Node reference, they return a Node.
 */
#pragma once

#include "engine/ui/Node.h"

namespace engine::ui {

/// Repeats the placing calls of Node so that a chain keeps the type it started with:
/// `Image& star = AddImage(row, "common/star").Size(96)`. Derive as `Placeable<Self, Base>`.
template <class Self, class Base = Node> class Placeable : public Base {
public:
    // A name declared here hides all of Node's overloads of it, so every overload has to be
    // repeated, default arguments included. The Node:: prefix is needed too, as without it a call
    // would find this class's own version and recurse.
    Self& At(Anchor anchor, Vec2 offset = {0, 0}) { return Same(Node::At(anchor, offset)); }
    Self& At(Anchor anchor, Vec2 offset, Anchor pivot) { return Same(Node::At(anchor, offset, pivot)); }
    Self& At(float x, float y) { return Same(Node::At(x, y)); }
    Self& Stretch(Insets insets = {}) { return Same(Node::Stretch(insets)); }
    Self& Dock(Edge edge, float thickness, Insets insets = {}) { return Same(Node::Dock(edge, thickness, insets)); }
    Self& Size(Vec2 size) { return Same(Node::Size(size)); }
    Self& Size(float width, float height) { return Same(Node::Size(width, height)); }
    Self& Size(float side) { return Same(Node::Size(side)); }
    Self& Wide(float width) { return Same(Node::Wide(width)); }
    Self& Tall(float height) { return Same(Node::Tall(height)); }
    Self& FillWidth(float share = 1) { return Same(Node::FillWidth(share)); }
    Self& FillHeight(float share = 1) { return Same(Node::FillHeight(share)); }
    Self& PivotAt(Anchor pivot) { return Same(Node::PivotAt(pivot)); }
    Self& Scaled(float scale) { return Same(Node::Scaled(scale)); }
    Self& Turned(float degreesAnticlockwise) { return Same(Node::Turned(degreesAnticlockwise)); }
    Self& Named(std::string_view name) { return Same(Node::Named(name)); }
    Self& Hidden() { return Same(Node::Hidden()); }
    Self& Clipped() { return Same(Node::Clipped()); }
    Self& Blocking() { return Same(Node::Blocking()); }
    Self& AsRow(const LineOptions& options = {}) { return Same(Node::AsRow(options)); }
    Self& AsColumn(const LineOptions& options = {}) { return Same(Node::AsColumn(options)); }
    Self& AsGrid(const GridOptions& options = {}) { return Same(Node::AsGrid(options)); }

private:
    // The cast is not checked at run time. It holds because the node passed in is this very
    // object, which is a Self as long as the class names itself as the first template argument.
    static Self& Same(Node& node) { return static_cast<Self&>(node); }
};

} // namespace engine::ui
