#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

/// Fades a subtree, or switches its touches off. Get one with `ui::Node::Group()`.
class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    /// Clamped to 0..1. A faded subtree still takes touches.
    void SetAlpha(float alpha);

    /// When false the subtree's controls do not answer, but still cover what lies beneath.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }

    /// When false touches pass through the subtree.
    bool TakesTouches() const { return _takesTouches; }
    void SetTakesTouches(bool takes) { _takesTouches = takes; }

private:
    float _alpha = 1;
    bool _isInteractable = true;
    bool _takesTouches = true;
};

/// False when the node lies in a group that is not interactable.
bool GroupsAllowInteraction(const engine::Node& node);

} // namespace engine::ui
