/*
 * Applies a group's fade, and asks a node and its ancestors whether their groups allow
 * interaction.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Engine.h"
#include "engine/scene/Node.h"

namespace engine::ui {

void CanvasGroup::SetAlpha(float alpha) {
    const float before = std::exchange(_alpha, Clamp01(alpha));
    // Compared after clamping: 1.5 on an opaque group changes nothing.
    if (before != _alpha && IsActiveAndEnabled()) {
        Engine::RequestRedraw();
    }
}

bool GroupsAllowInteraction(const engine::Node& node) {
    const auto* group = node.TryGet<CanvasGroup>();
    if (group && !group->IsInteractable()) {
        return false;
    }
    return !node.Parent() || GroupsAllowInteraction(*node.Parent());
}

} // namespace engine::ui
