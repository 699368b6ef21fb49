#pragma once

#include "Velkit/App/IApplicationState.h"
#include "Velkit/Kit.h"
#include "Velkit/StateSubscription/StateSubscription.h"

namespace velkit {

/// The main scene's starter: initialises the systems, and tells them when the application pauses, resumes or quits.
class ApplicationController : public Component {
public:
    velkit::StateSubscription<IApplicationState>& StateSubscription() { return _stateSubscription; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnPauseChanged(bool isPaused);

    velkit::StateSubscription<IApplicationState> _stateSubscription;
    bool _isGameLoaded = false;
};

} // namespace velkit
