#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Node;

/// A piece of behaviour on a node. Override the hooks you need; an exception in one ends only that call.
class Component : public Object {
public:
    /// Not yet available in the constructor.
    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Whether it is between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _isLive; }

    /// Starts a routine that also stops when the node is deactivated. On an inactive node nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// The first time the node is active. In a template that is after the whole template has been built.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// At the end of the frame in which the node was destroyed, if `OnCreate` ran.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class SceneGraph;

    // Called every frame. A component that does not override one is not asked again.
    virtual void OnUpdate() { _wantsUpdate = false; }
    virtual void OnLateUpdate() { _wantsLateUpdate = false; }

    /// Runs whichever hooks bring the component in line with its node's state.
    void Refresh();
    void End();

    Node* _node = nullptr;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _isListed = false;
    bool _hasRoutines = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
};

} // namespace engine
