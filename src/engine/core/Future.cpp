#include "engine/core/Future.h"

namespace engine::detail {

void Outcome::Settle(Status status, std::exception_ptr error) {
    if (State != Status::Pending) {
        return;
    }
    State = status;
    Error = status == Status::Cancelled ? std::make_exception_ptr(CancelledError()) : std::move(error);
    for (const Action& continuation : std::exchange(Continuations, {})) {
        Guarded(continuation);
    }
}

void Outcome::ThrowUnlessSucceeded() const {
    if (State == Status::Pending) {
        throw InvalidOperationError("the result has not arrived yet");
    }
    if (Error) {
        std::rethrow_exception(Error);
    }
}

std::string Outcome::ErrorMessage() const {
    try {
        if (Error) {
            std::rethrow_exception(Error);
        }
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace engine::detail
