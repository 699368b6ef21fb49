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
    /// From now on, remembers which object holds each live handle, so that a census can name them. For diagnostics
    /// only: play never turns it on, and then it costs a test of one flag as an object is made.
    static void TrackObjects();
    /// Each live object made since `TrackObjects`.
    static void ForEachTracked(void (*visit)(const Object&, void*), void* context);

private:
    friend class Object;
    static Handle Acquire(const Object* owner);
    void Release();

    static inline std::uint32_t* _generations = nullptr;
    static inline bool _isTracking = false;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Anything that can be pointed at by a `Ref`, or own tweens, routines, subscriptions and callbacks.
/// Objects belong to the main thread.
class Object {
public:
    Object() : _handle(Handle::Acquire(this)) {}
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
