#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// Hands an action from any thread to the main thread, which the engine captured as it started.
class MainThreadContext {
public:
    static bool IsMainThread() { return Engine::Current().IsMainThread(); }

    /// On the main thread the action runs before this returns; from any other, in the next frame.
    static void Post(Action action) {
        if (!action) {
            return;
        }
        if (IsMainThread()) {
            action();
        } else {
            Engine::Current().Post(std::move(action));
        }
    }
};

} // namespace velkit
