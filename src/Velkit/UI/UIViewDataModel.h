#pragma once

#include "Velkit/UI/Views.h"

#include <any>

namespace velkit {

/// A request to open a view: `ShowView({Views::Revive, context})`.
struct UIViewDataModel {
    Views ViewId;
    /// Handed unchanged to the view's `Show`. A callback goes in as an `Action`, not as a bare lambda.
    std::any ViewModel{};
};

/// The model as a `T`. Throws when the view was given none, or one of another type.
template <class T> const T& ModelAs(const std::any& model) {
    const T* value = std::any_cast<T>(&model);
    if (!value) {
        throw ArgumentError("The view was shown without the model it needs");
    }
    return *value;
}

/// The model as a `T`, or `fallback` when the view was given none.
template <class T> T ModelOr(const std::any& model, T fallback = {}) {
    return model.has_value() ? ModelAs<T>(model) : fallback;
}

} // namespace velkit
