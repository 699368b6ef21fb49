#pragma once

#include "Velkit/Kit.h"

namespace velkit {

class IAnimationEventHandler {
public:
    virtual ~IAnimationEventHandler() = default;

    virtual void OnAnimationComplete() = 0;
    virtual void OnAnimationAboutToComplete() = 0;
};

/// Passes the events of a clip on to a handler.
class AnimationEvents : public Component {
public:
    void Initialize(IAnimationEventHandler& handler) { _handler = handler; }
    void OnAnimationComplete() { _handler->OnAnimationComplete(); }
    void OnAnimationAboutToComplete() { _handler->OnAnimationAboutToComplete(); }

private:
    Ref<IAnimationEventHandler> _handler;
};

} // namespace velkit
