/*
 * Walks a canvas's tree depth first and draws each node before its children. The draw list's state
 * carries alpha, clip, mask, transform and order downwards, and each branch saves it on entry so
 * that siblings start alike. A group's alpha is applied first, then Enter sets the node's state,
 * then the graphic and the other renderers draw.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Cutout.h"

namespace engine::ui {

void CanvasRenderer::Draw(DrawList& list) {
    // A picture may be taken between frames, after changes that have not been laid out yet.
    dynamic_cast<Node&>(GetNode()).UpdateLayout();
    DrawBranch(list, GetNode(), 0);
}

void CanvasRenderer::DrawBranch(DrawList& list, engine::Node& node, int sortingOrder) const {
    const auto saved = list.Save();
    if (const auto* group = FindGroup(node)) {
        list.MultiplyAlpha(group->Alpha());
    }
    // At zero the whole branch is skipped, children included.
    if (list.Alpha() <= 0) {
        return;
    }
    if (auto* rect = Node::Of(&node)) {
        sortingOrder = Enter(list, *rect, sortingOrder);
        Guarded([&] {
            // What the graphic sets, such as a clip for its fill, must not reach the renderers and
            // children drawn next.
            const auto beforeGraphic = list.Save();
            rect->Draw(list);
        });
    }
    DrawRenderers(list, node);
    for (engine::Node* child : node.Children()) {
        if (child->IsActiveInHierarchy()) {
            DrawBranch(list, *child, sortingOrder);
        }
    }
}

int CanvasRenderer::Enter(DrawList& list, Node& node, int sortingOrder) const {
    // Only an order above the inherited one counts: under a node of order 5, a child of 2 stays at
    // 5, while one of 7 rises to 7 and leaves its ancestors' clips.
    if (node.SortingOrder() > sortingOrder) {
        sortingOrder = node.SortingOrder();
        list.SetSortingOrder(SortingOrder() + sortingOrder);
        list.ResetClip();
    }
    if (const Cutout* cutout = node.FindCutout(); cutout && cutout->IsActiveInHierarchy()) {
        // The mask is given in the cutout's space, so its transform is set first and the node's
        // own follows.
        list.SetTransform(cutout->WorldMatrix());
        list.MaskWith(cutout->Mask());
    }
    list.SetTransform(node.WorldMatrix());
    if (node.Clips()) {
        list.ClipTo(node.LocalRect());
    }
    return sortingOrder;
}

void CanvasRenderer::DrawRenderers(DrawList& list, const engine::Node& node) const {
    for (const auto& component : node.Components()) {
        if (!KindOf(*component).IsRenderer) {
            continue;
        }
        auto* renderer = static_cast<Renderer*>(component.get());
        // Leaves out canvas renderers, this one included, which would otherwise start the walk
        // again from here.
        if (renderer->IsActiveAndEnabled() && !renderer->DrawsDescendants()) {
            const auto saved = list.Save();
            Guarded([&] { renderer->Draw(list); });
        }
    }
}

const CanvasGroup* CanvasRenderer::FindGroup(const engine::Node& node) const {
    for (const auto& component : node.Components()) {
        if (KindOf(*component).IsGroup) {
            return static_cast<const CanvasGroup*>(component.get());
        }
    }
    return nullptr;
}

CanvasRenderer::ComponentKind CanvasRenderer::KindOf(const Component& component) const {
    // Compared by address, which is cheap; a class that had two would only be remembered twice.
    const std::type_info* type = &typeid(component);
    for (const ComponentKind& kind : _kinds) {
        if (kind.Type == type) {
            return kind;
        }
    }
    return _kinds.emplace_back(type, dynamic_cast<const CanvasGroup*>(&component) != nullptr,
                               dynamic_cast<const Renderer*>(&component) != nullptr);
}

} // namespace engine::ui
