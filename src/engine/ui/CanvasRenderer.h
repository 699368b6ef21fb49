#pragma once

#include "engine/render/Renderer.h"

namespace engine::ui {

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
    static void DrawRenderers(DrawList& list, const engine::Node& node);
};

} // namespace engine::ui
