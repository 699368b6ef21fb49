#pragma once

#include "engine/core/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

/// Owns the node tree, and runs the components' frame hooks and the deferred destruction.
class SceneGraph final : public Object {
public:
    SceneGraph();

    Node& Root() { return *_root; }
    /// Puts a component that has just been enabled in line for its start and its updates.
    void Enlist(Component& component);
    void QueueDestruction(Node& node) { _doomed.emplace_back(node); }

private:
    void StartNewcomers();
    void Update();
    void LateUpdate();
    void DestroyDoomed();

    std::unique_ptr<Node> _root = std::make_unique<Node>();
    std::vector<Ref<Component>> _newcomers;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Node>> _doomed;
};

} // namespace engine
