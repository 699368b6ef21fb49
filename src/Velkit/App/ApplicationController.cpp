/*
 * Relays the engine's pause and quit signals to the subscribed IApplicationState listeners, and
 * initialises the systems when the component starts.
 */
#include "Velkit/App/ApplicationController.h"

#include "Velkit/Configurations/AppConfig.h"
#include "Velkit/Configurations/Systems.h"

namespace velkit {

void ApplicationController::OnCreate() {
    Engine& engine = Engine::Current();
    engine.PauseChanged.Subscribe(*this, [this](bool isPaused) { OnPauseChanged(isPaused); });
    engine.Quitting.Subscribe(*this, [this] { _stateSubscription.Notify(&IApplicationState::OnApplicationQuit); });
}

void ApplicationController::OnStart() {
    Engine::Current().SetTargetFrameRate(Configs::AppConfigs().AppTargetFrameRate);
    // Pause and resume signals that come before this are dropped. Setting the flag ahead of
    // Initialize lets through those that arrive during it. Quit does not depend on the flag.
    _isGameLoaded = true;
    Systems().Initialize(*this);
}

void ApplicationController::OnPauseChanged(bool isPaused) {
    if (_isGameLoaded) {
        _stateSubscription.Notify(isPaused ? &IApplicationState::OnApplicationPaused
                                           : &IApplicationState::OnApplicationResumed);
    }
}

} // namespace velkit
