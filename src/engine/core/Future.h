#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Errors.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// What reading a cancelled future throws.
struct CancelledError : std::runtime_error {
    CancelledError() : std::runtime_error("the operation was cancelled") {}
};

namespace detail {

struct Outcome {
    enum class Status { Pending, Succeeded, Faulted, Cancelled };

    /// Records how it ended and runs the continuations.
    void Settle(Status status, std::exception_ptr error = nullptr);
    void ThrowUnlessSucceeded() const;
    std::string ErrorMessage() const;

    Status State = Status::Pending;
    std::exception_ptr Error;
    std::vector<Action> Continuations;
};

template <class T> struct ValueOutcome : Outcome {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
};

} // namespace detail

/// A result that arrives later, on the main thread: a value, a fault or a cancellation.
/// A routine can `co_await` it for the value. A default-made future never finishes.
template <class T = void> class Future {
    using Status = detail::Outcome::Status;

public:
    bool IsDone() const { return _outcome->State != Status::Pending; }
    bool Succeeded() const { return _outcome->State == Status::Succeeded; }
    bool IsFaulted() const { return _outcome->State == Status::Faulted; }
    bool IsCancelled() const { return _outcome->State == Status::Cancelled; }
    std::string ErrorMessage() const { return _outcome->ErrorMessage(); }

    /// The value; throws the fault, or `CancelledError`.
    T Get() const {
        _outcome->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) {
            return *_outcome->Value;
        }
    }

    /// Calls back when this is done, however it ended: at once if it already is, never if the owner is gone.
    void Then(const Object& owner, std::function<void(const Future&)> continuation) const {
        if (IsDone()) {
            Guarded([&] { continuation(*this); });
            return;
        }
        _outcome->Continuations.push_back(Bind(owner, [weak = std::weak_ptr(_outcome), continuation] {
            Future done;
            done._outcome = weak.lock();
            continuation(done);
        }));
    }

private:
    template <class> friend class Promise;
    std::shared_ptr<detail::ValueOutcome<T>> _outcome = std::make_shared<detail::ValueOutcome<T>>();
};

/// The giving end of a `Future`. Copies share it, and only the first outcome counts.
template <class T = void> class Promise {
    using Status = detail::Outcome::Status;

public:
    Future<T> GetFuture() const { return _future; }
    bool IsDone() const { return _future.IsDone(); }

    template <class... Value> void Resolve(Value&&... value) const {
        if (!IsDone()) {
            _future._outcome->Value.emplace(std::forward<Value>(value)...);
            Settle(Status::Succeeded, nullptr);
        }
    }
    void Fail(std::exception_ptr error) const { Settle(Status::Faulted, std::move(error)); }
    void Fail(const std::string& message) const { Fail(std::make_exception_ptr(std::runtime_error(message))); }
    void Cancel() const { Settle(Status::Cancelled, nullptr); }

private:
    void Settle(Status status, std::exception_ptr error) const {
        // A continuation may destroy this promise.
        const auto outcome = _future._outcome;
        outcome->Settle(status, std::move(error));
    }

    Future<T> _future;
};

} // namespace engine
