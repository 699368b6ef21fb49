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
    if (const auto* group = node.TryGet<CanvasGroup>()) {
        list.MultiplyAlpha(group->Alpha());
    }
    if (list.Alpha() <= 0) {
        return;
    }
    if (auto* rect = Node::Of(&node)) {
        sortingOrder = Enter(list, *rect, sortingOrder);
        Guarded([&] {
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
    if (node.SortingOrder() > sortingOrder) {
        sortingOrder = node.SortingOrder();
        list.SetSortingOrder(SortingOrder() + sortingOrder);
        list.ResetClip();
    }
    if (const Cutout* cutout = node.FindCutout(); cutout && cutout->IsActiveInHierarchy()) {
        list.SetTransform(cutout->WorldMatrix());
        list.MaskWith(cutout->Mask());
    }
    list.SetTransform(node.WorldMatrix());
    if (node.Clips()) {
        list.ClipTo(node.LocalRect());
    }
    return sortingOrder;
}

void CanvasRenderer::DrawRenderers(DrawList& list, const engine::Node& node) {
    for (const auto& component : node.Components()) {
        auto* renderer = dynamic_cast<Renderer*>(component.get());
        if (renderer && renderer->IsActiveAndEnabled() && !renderer->DrawsDescendants()) {
            const auto saved = list.Save();
            Guarded([&] { renderer->Draw(list); });
        }
    }
}

} // namespace engine::ui
