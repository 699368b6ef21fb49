#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Errors.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

/// A list of callbacks, each of which dies with its owner.
/// They are called in subscription order, from a snapshot, so a callback may change the list or destroy it.
template <class... Arguments> class Signal {
public:
    using Function = std::function<void(Arguments...)>;

    /// Subscribing the same lambda for the same owner again replaces it: twice is once.
    void Subscribe(const Object& owner, Function function) {
        auto listeners = LivingListeners();
        for (auto& listener : *listeners) {
            if (listener.Owner == owner.GetHandle() && listener.Call.target_type() == function.target_type()) {
                listener.Call = std::move(function);
                _listeners = std::move(listeners);
                return;
            }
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
