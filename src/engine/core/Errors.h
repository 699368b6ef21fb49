#pragma once

#include <cstddef>
#include <exception>
#include <stdexcept>
#include <typeinfo>

namespace engine {

/// An argument that the operation cannot take: an impossible enum value, a missing mapping.
struct ArgumentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An operation called at the wrong time, such as before set-up.
struct InvalidOperationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A `Ref` that is empty, or whose object was destroyed, was followed.
struct NullReferenceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An asset the game ships with is missing or unreadable.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowNullReference(const std::type_info& type);

/// Logs an exception that ended a callback, routine or task, and records it on the running engine.
void ReportException(std::exception_ptr error) noexcept;

/// Runs `work`; an exception ends it and is reported, and the caller goes on.
template <class Work> void Guarded(Work&& work) noexcept {
    try {
        work();
    } catch (...) {
        ReportException(std::current_exception());
    }
}

} // namespace engine
