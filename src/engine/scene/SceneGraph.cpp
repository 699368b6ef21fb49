/*
 * Carries components through the frame and deletes doomed nodes at its end. An enabled component
 * waits among the newcomers, is started, then stays in the updating list for as long as it is live
 * and wants calls. The lists hold references that are checked at each use, because a node may be
 * gone by then.
 */
#include "engine/scene/SceneGraph.h"

namespace engine {

SceneGraph::SceneGraph() {
    // The root starts out inactive in the hierarchy, and no child could become active under it.
    _root->RefreshActivity();

    Engine& engine = Engine::Current();
    engine.On(Phase::Start).Subscribe(*this, [this] { StartNewcomers(); });
    engine.On(Phase::Update).Subscribe(*this, [this] { Update(); });
    engine.On(Phase::LateUpdate).Subscribe(*this, [this] { LateUpdate(); });
    engine.On(Phase::Destroy).Subscribe(*this, [this] { DestroyDoomed(); });
    // The tree goes before the application's other state, which its destructors may still use.
    engine.Ending.Subscribe(*this, [this] { std::exchange(_root, std::make_unique<Node>()); });
}

void SceneGraph::Enlist(Component& component) {
    const bool needsCalls = !component._isStarted || component._wantsUpdate || component._wantsLateUpdate;
    if (needsCalls && !std::exchange(component._isListed, true)) {
        _newcomers.emplace_back(component);
    }
}

void SceneGraph::StartNewcomers() {
    // The list grows while it is walked, when a start enables more components.
    for (std::size_t i = 0; i < _newcomers.size(); ++i) {
        Component* component = _newcomers[i].Get();
        if (!component) {
            continue;
        }
        if (!component->_isLive) {
            // Leaving the line clears the mark, so that Enlist accepts the component when it is
            // enabled again.
            component->_isListed = false;
            continue;
        }
        _updating.emplace_back(component);
        if (!std::exchange(component->_isStarted, true)) {
            Guarded([&] { component->OnStart(); });
        }
    }
    _newcomers.clear();
}

void SceneGraph::Update() {
    // Catches components enabled since the Start phase, so OnStart still precedes their first
    // update.
    StartNewcomers();
    for (const auto& entry : _updating) {
        Component* component = entry.Get();
        if (component && component->_isLive && component->_wantsUpdate) {
            Guarded([&] { component->OnUpdate(); });
        }
    }
}

void SceneGraph::LateUpdate() {
    StartNewcomers();
    for (const auto& entry : _updating) {
        Component* component = entry.Get();
        if (component && component->_isLive && component->_wantsLateUpdate) {
            Guarded([&] { component->OnLateUpdate(); });
        }
    }
    // A component that overrides neither update hook has cleared both wishes after one round and
    // drops out here. Entries are removed only after the walk.
    std::erase_if(_updating, [](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (component) {
            component->_isListed = component->_isLive && (component->_wantsUpdate || component->_wantsLateUpdate);
        }
        return !component || !component->_isListed;
    });
}

void SceneGraph::DestroyDoomed() {
    // Walked by index, since an OnDestroy hook may doom further nodes, which are then handled in
    // this same pass.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        if (Node* node = _doomed[i].Get()) {
            node->EndComponents();
            node->Detach();
            delete node;
        }
    }
    _doomed.clear();
}

} // namespace engine
