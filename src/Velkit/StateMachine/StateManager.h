#pragma once

#include "Velkit/StateMachine/BaseState.h"

#include <map>
#include <memory>
#include <vector>

namespace velkit {

/// A state machine over the enumeration T. It enters no first state by itself: after Initialize the
/// subclass sets `_CurrentState` from `_States` and enters it. TState is the states' common base.
template <class T, class TState = BaseState<T>> class StateManager : public Object {
public:
    virtual void Initialize() {
        _States.clear();
        for (const auto& state : _states) {
            _States[state->State()] = state.get();
        }
    }

    /// Exits the current state and enters the new one, also when they are the same.
    virtual void TransitionToState(T stateKey) {
        if (!_CurrentState || !_States.contains(stateKey)) {
            throw InvalidOperationError("A transition needs a current state and a state for its key");
        }
        _IsTransitioningState = true;
        _CurrentState->ExitState();
        _CurrentState = _States[stateKey];
        _CurrentState->EnterState();
        _IsTransitioningState = false;
    }

protected:
    /// For the subclass's constructor. Of two states with one key, the later is used.
    template <class S, class... Args> S& AddState(Args&&... args) {
        _states.push_back(std::make_unique<S>(std::forward<Args>(args)...));
        return static_cast<S&>(*_states.back());
    }

    std::vector<std::unique_ptr<TState>> _states;
    std::map<T, TState*> _States;
    Ref<TState> _CurrentState;
    bool _IsTransitioningState = false;
};

} // namespace velkit
