#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"

#include <cstring>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

namespace detail {

template <class T> constexpr bool IsStdFunction = false;
template <class Signature> constexpr bool IsStdFunction<std::function<Signature>> = true;

/// Two callables of this type are the same exactly when their bytes are: they capture only values without padding,
/// such as pointers, references and integers.
template <class T>
constexpr bool ComparesByBytes =
    !IsStdFunction<T> && std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T>;

} // namespace detail

/// A list of callbacks, each of which dies with its owner.
/// They are called in subscription order, from a snapshot, so a callback may change the list or destroy it.
template <class... Arguments> class Signal {
public:
    using Function = std::function<void(Arguments...)>;

    /// Subscribing the same callback for the same owner again replaces it: twice is once. The same callback is the same
    /// lambda with the same captures, so one lambda subscribed in a loop with another capture each time stays
    /// subscribed once per capture. Captures are compared only when they are plain values without padding (`this`,
    /// references, pointers, integers); a lambda that captures anything else, or a `std::function`, cannot be
    /// compared, and replaces the one of its kind that the owner has, with a warning.
    template <class Callable> void Subscribe(const Object& owner, Callable callable) {
        using Stored = std::decay_t<Callable>;
        Function function(std::move(callable));
        auto listeners = LivingListeners();
        for (auto& listener : *listeners) {
            if (listener.Owner != owner.GetHandle() || listener.Call.target_type() != function.target_type()) {
                continue;
            }
            if constexpr (std::is_empty_v<Stored>) {
                // Nothing captured: it is the same callback.
            } else if constexpr (detail::ComparesByBytes<Stored>) {
                if (std::memcmp(listener.Call.template target<Stored>(), function.template target<Stored>(),
                                sizeof(Stored)) != 0) {
                    continue;
                }
            } else {
                Log::Warning("A callback of type {} replaced another of its owner's, whose captures cannot be compared",
                             function.target_type().name());
            }
            listener.Call = std::move(function);
            _listeners = std::move(listeners);
            return;
        }
        listeners->push_back({owner.GetHandle(), std::move(function)});
        _listeners = std::move(listeners);
    }

    /// Removes every callback of this owner.
    void Unsubscribe(const Object& owner) {
        if (_listeners) {
            _listeners = LivingListeners(owner.GetHandle());
        }
    }

    void Clear() { _listeners.reset(); }
    bool IsEmpty() const { return !_listeners || _listeners->empty(); }

    /// An exception ends the callback that raised it and is reported; the others are still called.
    void Fire(Arguments... arguments) const {
        const auto snapshot = _listeners;
        if (!snapshot) {
            return;
        }
        for (const auto& listener : *snapshot) {
            if (listener.Owner.IsAlive() && listener.Call) {
                Guarded([&] { listener.Call(arguments...); });
            }
        }
    }

private:
    struct Listener {
        Handle Owner;
        Function Call;
    };

    std::shared_ptr<std::vector<Listener>> LivingListeners(Handle except = {}) const {
        auto living = std::make_shared<std::vector<Listener>>();
        if (_listeners) {
            for (const auto& listener : *_listeners) {
                if (listener.Owner.IsAlive() && listener.Owner != except) {
                    living->push_back(listener);
                }
            }
        }
        return living;
    }

    std::shared_ptr<const std::vector<Listener>> _listeners;
};

} // namespace engine
