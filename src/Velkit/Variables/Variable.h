#pragma once

#include <concepts>
#include <cstdint>
#include <fmt/core.h>
#include <limits>
#include <string>

namespace velkit {

/// A value with a default, held in memory only.
template <class T> class Variable {
public:
    explicit Variable(T defaultValue = {}, bool resetToDefaultOnPlay = true)
        : Value(resetToDefaultOnPlay ? defaultValue : T{}), DefaultValue(std::move(defaultValue)),
          ResetToDefaultOnPlay(resetToDefaultOnPlay) {}
    virtual ~Variable() = default;

    const T& GetValue() const { return Value; }
    operator const T&() const { return Value; }
    std::string ToString() const { return fmt::format("{}", Value); }

    virtual void SetValue(T value) { Assign(std::move(value)); }
    void SetValue(const Variable& other) { Assign(other.Value); }

    /// Adds a number, stopping at the ends of an integer's range, or appends a text.
    void ApplyChange(const T& amount)
        requires(!std::same_as<T, bool>)
    {
        Assign(Sum(Value, amount));
    }

    void SetDefaultValue(T value) { DefaultValue = std::move(value); }
    void ResetToDefaultValue() { SetValue(DefaultValue); }
    /// Unlike ResetToDefaultValue, this changes only the value in memory.
    void ResetToDefault() { Value = DefaultValue; }

    T Value;
    T DefaultValue;
    bool ResetToDefaultOnPlay;

protected:
    virtual void Assign(T value) { Value = std::move(value); }

private:
    static T Sum(const T& value, const T& amount) {
        if constexpr (std::integral<T>) {
            T sum{};
            const T limit = amount < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
            return __builtin_add_overflow(value, amount, &sum) ? limit : sum;
        } else {
            return value + amount;
        }
    }
};

using Int = Variable<int32_t>;
using Float = Variable<float>;
using Long = Variable<int64_t>;
using Bool = Variable<bool>;
using String = Variable<std::string>;

} // namespace velkit
