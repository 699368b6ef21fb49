#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <type_traits>

namespace engine {

/// A weak pointer to an `Object`, or to an interface that an `Object` implements.
/// It reads as null once the object is destroyed; following a null one throws.
/// A member `Ref<T>` needs only a forward declaration of `T`.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) : _pointer(object), _handle(object ? HandleOf(*object) : Handle{}) {}

    template <class U>
        requires(std::is_polymorphic_v<U> && std::is_convertible_v<U*, T*>)
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : _pointer(other.Get()), _handle(other.GetHandle()) {}

    T* Get() const { return _handle.IsAlive() ? _pointer : nullptr; }
    Handle GetHandle() const { return _handle; }
    explicit operator bool() const { return _handle.IsAlive(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_handle.IsAlive()) {
            ThrowNullReference(typeid(T*));
        }
        return *_pointer;
    }

    /// The same object as a `U`, or null when it is not one.
    template <class U> Ref<U> As() const { return dynamic_cast<U*>(Get()); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class U> static Handle HandleOf(U& object) {
        if constexpr (std::is_convertible_v<U*, const Object*>) {
            return static_cast<const Object&>(object).GetHandle();
        } else {
            return dynamic_cast<const Object&>(object).GetHandle();
        }
    }

    T* _pointer = nullptr;
    Handle _handle;
};

template <class T> Ref(T*) -> Ref<T>;
template <class T>
    requires std::is_polymorphic_v<T>
Ref(T&) -> Ref<T>;

} // namespace engine
