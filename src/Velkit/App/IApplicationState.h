#pragma once

namespace velkit {

/// Hears the application go to the background, come back and close. Subscribe at the ApplicationController.
class IApplicationState {
public:
    virtual ~IApplicationState() = default;

    virtual void OnApplicationPaused() {}
    virtual void OnApplicationResumed() {}
    virtual void OnApplicationQuit() {}
};

} // namespace velkit
