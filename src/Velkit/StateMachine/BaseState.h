#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// One state of a StateManager, known by a value of the enumeration T.
template <class T> class BaseState : public Object {
public:
    explicit BaseState(T stateKey) : _stateKey(stateKey) {}

    T State() const { return _stateKey; }

    virtual void EnterState() = 0;
    virtual void ExitState() = 0;
    /// Called by the machine's owner when it has progress to report, never by the machine.
    virtual void UpdateState() = 0;

    int EndTimeStamp = 0;

private:
    T _stateKey;
};

} // namespace velkit
