/*
 * Turns changes of a component's own switch or its node's activity into hook calls. Refresh
 * compares the state they ask for with the flags it keeps and runs just the hooks that are due,
 * while End answers an earlier OnCreate with OnDestroy.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneGraph.h"

namespace engine {

void Component::SetEnabled(bool isEnabled) {
    if (std::exchange(_isEnabled, isEnabled) != isEnabled && _node) {
        Refresh();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_node->IsActiveInHierarchy()) {
        Log::Warning("A routine was not started, because the node {} is inactive", _node->Name());
        return {};
    }
    _hasRoutines = true;
    return engine::StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    _hasRoutines = false;
    StopRoutines(*this);
}

void Component::Refresh() {
    if (_node->IsActiveInHierarchy() && !std::exchange(_isCreated, true)) {
        Guarded([this] { OnCreate(); });
    }
    if (!_node->IsActiveInHierarchy() && _hasRoutines) {
        StopAllRoutines();
    }

    const bool isLive = _isEnabled && _node->IsActiveInHierarchy();
    // The new state is stored before a hook runs, so a hook that calls SetEnabled re-enters
    // Refresh against current flags, and a repeated call does nothing.
    if (std::exchange(_isLive, isLive) == isLive) {
        return;
    }
    Engine::RequestRedraw();
    if (isLive) {
        AppLocal<SceneGraph>().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

void Component::End() {
    if (std::exchange(_isCreated, false)) {
        Guarded([this] { OnDestroy(); });
    }
}

} // namespace engine
