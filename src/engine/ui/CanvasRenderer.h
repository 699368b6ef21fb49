#pragma once

#include "engine/render/Renderer.h"

#include <typeinfo>
#include <vector>

namespace engine::ui {

class CanvasGroup;
class Node;

/// Draws a canvas's tree in order, parents under children: its graphics, and any particles, meshes
/// or lines among them. A canvas within another is drawn as one of its nodes.
class CanvasRenderer : public Renderer {
public:
    void Draw(DrawList& list) override;
    bool DrawsDescendants() const override { return true; }

private:
    void DrawBranch(DrawList& list, engine::Node& node, int sortingOrder) const;
    /// Sets the state that a node imposes on itself and its children, and returns their order.
    int Enter(DrawList& list, Node& node, int sortingOrder) const;
    void DrawRenderers(DrawList& list, const engine::Node& node) const;

    /// What a class of component is to a canvas.
    struct ComponentKind {
        const std::type_info* Type;
        bool IsGroup;
        bool IsRenderer;
    };

    /// The node's first `CanvasGroup`, as `TryGet` finds it.
    const CanvasGroup* FindGroup(const engine::Node& node) const;
    /// Remembered by class: a cast that fails looks through the component's whole family of classes, and the
    /// screens' handful of classes cost more to cast that way than most of their nodes cost to draw.
    ComponentKind KindOf(const Component& component) const;

    mutable std::vector<ComponentKind> _kinds;
};

} // namespace engine::ui
