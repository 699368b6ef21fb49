#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <utility>

namespace engine {

using Action = std::function<void()>;

/// Ties a callback to its owner: once the owner is gone, calling it does nothing.
template <class Function> auto Bind(const Object& owner, Function function) {
    return [life = owner.GetHandle(), function = std::move(function)](
               auto&&... arguments) mutable -> std::void_t<std::invoke_result_t<Function&, decltype(arguments)...>> {
        if (life.IsAlive()) {
            function(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

/// Calls a stored callback if there is one. It calls a copy, since a callback may replace itself.
template <class... Parameters, class... Arguments>
void Invoke(std::function<void(Parameters...)> callback, Arguments&&... arguments) {
    if (callback) {
        callback(std::forward<Arguments>(arguments)...);
    }
}

/// Empties a stored callback and calls it, so that it runs at most once.
template <class... Parameters, class... Arguments>
void InvokeOnce(std::function<void(Parameters...)>& callback, Arguments&&... arguments) {
    Invoke(std::exchange(callback, nullptr), std::forward<Arguments>(arguments)...);
}

} // namespace engine
