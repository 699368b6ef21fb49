#pragma once

#include <cstdint>

namespace engine {

class Object;

/// Names one life of one object by slot and generation, so it can be asked about after the object is gone.
class Handle {
public:
    Handle() = default;

    bool IsAlive() const { return _generation != 0 && _generations[_slot] == _generation; }
    bool operator==(const Handle&) const = default;

    /// How many objects are alive across every application, for finding leaks.
    static int LiveCount();

private:
    friend class Object;
    static Handle Acquire();
    void Release();

    static inline std::uint32_t* _generations = nullptr;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Anything that can be pointed at by a `Ref`, or own tweens, routines, subscriptions and callbacks.
/// Objects belong to the main thread.
class Object {
public:
    Object() : _handle(Handle::Acquire()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { _handle.Release(); }

    Handle GetHandle() const { return _handle; }

protected:
    /// Ends this life early: references read as null and owned work stops.
    void Expire() { _handle.Release(); }
    /// Ends this life and begins another.
    void Renew();

private:
    Handle _handle;
};

/// An owner for work that must end before its maker does, such as everything a level scheduled.
class Scope final : public Object {
public:
    /// Drops all work owned so far; the scope can own more afterwards.
    void Reset() { Renew(); }
};

} // namespace engine
