#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A malformed pattern, or a placeholder with no argument.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One argument of `Format`: a number or a text. It owns its value, so a list of them can be kept.
class FormatArg {
public:
    template <std::integral T> FormatArg(T value) : _value(static_cast<std::int64_t>(value)) {}
    FormatArg(bool value) : _value(std::string(value ? "True" : "False")) {}
    FormatArg(char value) : _value(std::string(1, value)) {}
    FormatArg(float value) : _value(value) {}
    FormatArg(double value) : _value(value) {}
    FormatArg(std::string value) : _value(std::move(value)) {}
    FormatArg(std::string_view value) : _value(std::string(value)) {}
    FormatArg(const char* value) : _value(std::string(value)) {}

    /// The value as text. A number follows `style`; a text ignores it.
    ///   "F2", "N0", "D4"       fixed decimals, the same with thousands grouped, padded digits
    ///   "00", "###", "#,0.0#"  pictures: 0 is a digit, # a digit when needed; text around is kept
    /// Halves round away from zero. The locale plays no part.
    std::string ToString(std::string_view style = {}) const;

    bool operator==(const FormatArg&) const = default;

private:
    std::variant<std::int64_t, float, double, std::string> _value;
};

using FormatArgs = std::vector<FormatArg>;

/// Fills the placeholders "{0}", "{1:00}", "{0:F0}" of a pattern that comes from data, such as a
/// translation. "{{" and "}}" are braces. Throws `FormatError`.
std::string FormatWith(std::string_view pattern, std::span<const FormatArg> args);

template <std::convertible_to<FormatArg>... Args> std::string Format(std::string_view pattern, const Args&... args) {
    return FormatWith(pattern, FormatArgs{FormatArg(args)...});
}

} // namespace engine
