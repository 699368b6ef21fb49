#pragma once

#include "engine/core/Future.h"

#include <coroutine>

namespace engine {

namespace detail {

struct RoutineState;

struct PromiseBase {
    struct ResumeCaller {
        bool await_ready() noexcept { return false; }
        template <class P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> done) noexcept {
            return done.promise().Caller;
        }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { Error = std::current_exception(); }

    RoutineState* State = nullptr;
    std::coroutine_handle<> Caller = std::noop_coroutine();
    std::exception_ptr Error;
};

template <class T> struct ValuePromise : PromiseBase {
    void return_value(T value) { Value = std::move(value); }
    std::optional<T> Value;
};

template <> struct ValuePromise<void> : PromiseBase {
    void return_void() {}
};

} // namespace detail

/// A coroutine that gives a `T`. It does nothing until it is started, or awaited by another.
/// Take its parameters by value, and do not write it as a capturing lambda: it outlives the call.
template <class T> class [[nodiscard]] Async {
public:
    struct promise_type : detail::ValuePromise<T> {
        Async get_return_object() { return Async(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Async(Async&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    ~Async() {
        if (_coroutine) {
            _coroutine.destroy();
        }
    }

    bool await_ready() const { return false; }
    template <class P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> caller) {
        _coroutine.promise().State = caller.promise().State;
        _coroutine.promise().Caller = caller;
        return _coroutine;
    }
    T await_resume() {
        if (_coroutine.promise().Error) {
            std::rethrow_exception(_coroutine.promise().Error);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(*_coroutine.promise().Value);
        }
    }

private:
    friend struct detail::RoutineState;
    explicit Async(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

using Routine = Async<void>;

/// Something a routine can `co_await`. A wait always ends on a later pass than the one that began it.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, Seconds, RealSeconds, Until, EndOfFrame };

    Kind What = Kind::Frame;
    double Duration = 0;
    std::function<bool()> Condition;

    bool await_ready() const { return Condition && Condition(); }
    template <class P> void await_suspend(std::coroutine_handle<P> waiter) { Begin(*waiter.promise().State, waiter); }
    void await_resume() const {}

    void Begin(detail::RoutineState& routine, std::coroutine_handle<> waiter) const;
};

inline Wait NextFrame() {
    return {};
}
inline Wait Seconds(double seconds) {
    return {Wait::Kind::Seconds, seconds, {}};
}
/// Seconds that pass whatever the time scale.
inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds, {}};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0, {}};
}
/// Goes straight on when the condition already holds.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Until, 0, std::move(condition)};
}

/// Until a later result is in, whether it succeeded or not, for a routine that reads the outcome itself.
template <class T> Wait UntilDone(Future<T> future) {
    return Until([future] { return future.IsDone(); });
}

template <class T> auto operator co_await(Future<T> future) {
    struct FutureWait : Wait {
        Future<T> Awaited;
        T await_resume() const { return Awaited.Get(); }
    };
    return FutureWait{UntilDone(future), future};
}

/// A started routine. An empty or finished handle is safe to stop.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<detail::RoutineState> _state;
};

/// Runs the routine's first step at once, and the rest until it ends, is stopped, or its owner is gone.
RoutineHandle StartRoutine(const Object& owner, Routine routine);
void StopRoutines(const Object& owner);
/// How many routines are running, for finding leaks.
int RunningRoutineCount();

namespace detail {

template <class T> Routine Fulfil(Async<T> work, Promise<T> promise) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await work;
            promise.Resolve();
        } else {
            promise.Resolve(co_await work);
        }
    } catch (...) {
        promise.Fail(std::current_exception());
    }
}

} // namespace detail

/// Starts `work` as a routine and gives its result. An exception becomes the future's fault, for the caller to read.
template <class T> Future<T> StartTask(const Object& owner, Async<T> work) {
    Promise<T> promise;
    StartRoutine(owner, detail::Fulfil(std::move(work), promise));
    return promise.GetFuture();
}

} // namespace engine
