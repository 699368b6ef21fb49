#pragma once

#include "engine/Core.h"

namespace publisher {

/// Runs actions on the main thread, in the order queued, by the next frame.
class MainThreadDispatcher {
public:
    /// The first call must come from the main thread, as it does when the suite starts.
    static MainThreadDispatcher& Instance() { return engine::AppLocal<MainThreadDispatcher>(); }

    /// Callable from any thread. Unlike `MainThreadContext::Post`, it never runs the action at once.
    void ExecuteInMainThread(engine::Action action) const { _post(std::move(action)); }

private:
    std::function<void(engine::Action)> _post = engine::Engine::Current().MainThreadPoster();
};

} // namespace publisher
