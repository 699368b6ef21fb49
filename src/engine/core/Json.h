#pragma once

#include "engine/core/OrderedMap.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Text that is not JSON, or a value of another type than the one asked for.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their keys in order, and 1.0 stays a float.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = OrderedMap<std::string, Json>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral Integer> Json(Integer value) : Json(static_cast<std::int64_t>(value)) {}
    /// Prints as the shortest text that reads back as the same float.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array value);
    Json(Members value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Throws `JsonError` for anything but one whole JSON value.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    std::string Dump() const;
    std::string DumpIndented() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsFloat() const;
    bool IsNumber() const { return IsInteger() || IsFloat(); }
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // These throw `JsonError` for a value of another type. A whole float in range counts as an integer.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    /// The member named `key`; null when there is none or this is no object.
    const Json* Find(std::string_view key) const;
    /// The member named `key`; throws when there is none.
    const Json& At(std::string_view key) const;
    /// The member named `key`, added when missing. A null value becomes an object first.
    Json& operator[](std::string_view key);
    /// The value at a path such as "$.Offers[2].Id"; "" and "$" are the value itself.
    const Json* Select(std::string_view path) const;

    /// Deep comparison; the order of keys does not matter.
    bool operator==(const Json& other) const;

private:
    template <class T> const T& As(const char* typeName) const;

    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Members> _value;
};

} // namespace engine
