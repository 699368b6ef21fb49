#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <array>
#include <type_traits>

namespace engine::tween {

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// Whatever can be animated: a number, a vector or a colour. One number stands for all channels, so
/// a scale of 1.2 is uniform; a `Vec2` leaves z as it is.
struct Value {
    std::array<double, 4> Channels{};
    /// How many channels were given.
    int Count = 4;

    Value() = default;
    Value(Number auto all) { Channels.fill(static_cast<double>(all)); }
    Value(Number auto x, Number auto y) : Value(Vec2(x, y)) {}
    Value(Number auto x, Number auto y, Number auto z) : Value(Vec3(x, y, z)) {}
    Value(Vec2 v) : Channels{v.x, v.y}, Count(2) {}
    Value(Vec3 v) : Channels{v.x, v.y, v.z}, Count(3) {}
    Value(Color c) : Channels{c.r, c.g, c.b, c.a} {}

    float AsFloat(std::size_t channel = 0) const { return static_cast<float>(Channels[channel]); }
    Vec2 AsVec2() const { return {AsFloat(0), AsFloat(1)}; }
    Vec3 AsVec3() const { return {AsFloat(0), AsFloat(1), AsFloat(2)}; }
    Color AsColor() const { return {AsFloat(0), AsFloat(1), AsFloat(2), AsFloat(3)}; }
    template <class T> T As() const {
        if constexpr (std::is_same_v<T, Color>) {
            return AsColor();
        } else if constexpr (Number<T>) {
            return AsFloat();
        } else {
            return T(AsVec3());
        }
    }

    /// This value, with the channels it was not given taken from `base`.
    Value Over(Value base) const;
    /// This value and `times` the other.
    Value Plus(const Value& other, double times = 1) const;
    /// Unclamped, and exact at 0 and 1.
    static Value Mix(Value from, const Value& to, double t);
};

} // namespace engine::tween
