/*
 * Runs the frame loop and holds the state that lives as long as the application. `Step` advances
 * the clocks, fires the phases in order and then honours a requested quit. Work from other threads
 * waits in a locked queue until the `Posted` phase.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <mutex>
#include <thread>

namespace engine {
namespace {

constexpr float LongestStepSeconds = 1.0f / 3.0f;
constexpr std::size_t MostRecordedExceptions = 100;

} // namespace

// Shared with the functions from `MainThreadPoster`, so they can still lock and fill it once the
// engine is gone.
struct Engine::PostQueue {
    const std::thread::id MainThread = std::this_thread::get_id();
    std::mutex Lock;
    std::vector<Action> Work;
};

Engine::Engine(EngineOptions options)
    : _options(std::move(options)), _posted(std::make_shared<PostQueue>()), _screenSize(_options.ScreenSize) {
    if (_current) {
        throw InvalidOperationError("an engine is already running");
    }
    _current = this;
    RequestRedraw();
    On(Phase::Posted).Subscribe(*this, [this] { RunPosted(); });
}

Engine::~Engine() {
    Ending.Fire();
    while (!_locals.empty()) {
        const Local last = _locals.back();
        // Removed before it is destroyed, so a destructor that makes another `AppLocal` can append
        // safely to the list; the loop then destroys that one as well.
        _locals.pop_back();
        last.Destroy();
    }
    _current = nullptr;
}

Engine& Engine::ThrowNotRunning() {
    throw InvalidOperationError("no engine is running");
}

void Engine::Step(float seconds) {
    // A 5-second hitch advances the clocks by a third of a second, and a negative step by nothing.
    _frame.UnscaledDelta = std::clamp(seconds, 0.0f, LongestStepSeconds);
    _frame.Delta = _frame.UnscaledDelta * _frame.Scale;
    _frame.UnscaledNow += _frame.UnscaledDelta;
    _frame.Now += _frame.Delta;
    ++_frame.Count;

    for (const auto& phase : _phases) {
        phase.Fire();
    }
    if (_isQuitRequested) {
        Quit();
    }
}

std::function<void(Action)> Engine::MainThreadPoster() const {
    return [queue = _posted](Action work) {
        const std::lock_guard lock(queue->Lock);
        queue->Work.push_back(std::move(work));
    };
}

void Engine::Post(Action work) const {
    MainThreadPoster()(std::move(work));
}

bool Engine::IsMainThread() const {
    return std::this_thread::get_id() == _posted->MainThread;
}

void Engine::RunPosted() {
    std::vector<Action> batch;
    {
        const std::lock_guard lock(_posted->Lock);
        // Swapping under the lock and running outside it lets work post again without deadlock;
        // what it posts waits for the next batch.
        batch.swap(_posted->Work);
    }
    for (const Action& work : batch) {
        Guarded(work);
    }
}

void Engine::SetScreenSize(Vec2Int pixels) {
    pixels = glm::max(pixels, Vec2Int(1));
    if (std::exchange(_screenSize, pixels) != pixels) {
        RequestRedraw();
        ScreenResized.Fire();
    }
}

void Engine::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) != isPaused) {
        RequestRedraw();
        PauseChanged.Fire(isPaused);
        // Fired here directly, on pausing and on resuming alike, rather than left to the next
        // `Step`.
        On(Phase::Commit).Fire();
    }
}

void Engine::SetFocused(bool isFocused) {
    if (std::exchange(_isFocused, isFocused) != isFocused) {
        FocusChanged.Fire(isFocused);
    }
}

void Engine::Quit() {
    // The flag is set before the signals fire, so a listener that calls `Quit` again does nothing.
    if (!std::exchange(_hasQuit, true)) {
        Quitting.Fire();
        On(Phase::Commit).Fire();
    }
}

void Engine::RecordException(std::string description) {
    if (_exceptions.size() == MostRecordedExceptions) {
        _exceptions.erase(_exceptions.begin());
    }
    _exceptions.push_back(std::move(description));
}

} // namespace engine
