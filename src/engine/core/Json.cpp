#include "engine/core/Json.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <limits>

namespace engine {
namespace {

double ShortestDouble(float value) {
    return ParseNumber<double>(fmt::format("{}", value)).value_or(value);
}

const Json* SelectElement(const Json& array, std::string_view indexText) {
    const auto index = ParseNumber<std::size_t>(indexText);
    return index && array.IsArray() && *index < array.AsArray().size() ? &array.AsArray()[*index] : nullptr;
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(float value) : _value(ShortestDouble(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array value) : _value(std::move(value)) {}
Json::Json(Members value) : _value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
    _value = std::move(other._value);
    return *this;
}

bool Json::IsNull() const {
    return std::holds_alternative<std::nullptr_t>(_value);
}
bool Json::IsBool() const {
    return std::holds_alternative<bool>(_value);
}
bool Json::IsInteger() const {
    return std::holds_alternative<std::int64_t>(_value);
}
bool Json::IsFloat() const {
    return std::holds_alternative<double>(_value);
}
bool Json::IsString() const {
    return std::holds_alternative<std::string>(_value);
}
bool Json::IsArray() const {
    return std::holds_alternative<Array>(_value);
}
bool Json::IsObject() const {
    return std::holds_alternative<Members>(_value);
}

template <class T> const T& Json::As(const char* typeName) const {
    if (const T* value = std::get_if<T>(&_value)) {
        return *value;
    }
    throw JsonError(fmt::format("expected {}, found {:.40}", typeName, Dump()));
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}
const std::string& Json::AsString() const {
    return As<std::string>("a text");
}
const Json::Array& Json::AsArray() const {
    return As<Array>("an array");
}
Json::Array& Json::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}
const Json::Members& Json::AsObject() const {
    return As<Members>("an object");
}
Json::Members& Json::AsObject() {
    return const_cast<Members&>(std::as_const(*this).AsObject());
}

std::int64_t Json::AsInt64() const {
    const double* number = std::get_if<double>(&_value);
    if (number && std::trunc(*number) == *number && std::abs(*number) < 0x1p63) {
        return static_cast<std::int64_t>(*number);
    }
    return As<std::int64_t>("an integer");
}

int Json::AsInt() const {
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number)) {
        throw JsonError(fmt::format("{} is out of range", number));
    }
    return static_cast<int>(number);
}

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(AsInt64()) : As<double>("a number");
}

float Json::AsFloat() const {
    // The shortest text of the largest float lies just above it.
    constexpr double Largest = std::numeric_limits<float>::max();
    const double number = AsDouble();
    if (!(std::abs(number) <= Largest * (1 + 2e-8))) {
        throw JsonError(fmt::format("{} is out of range", number));
    }
    return static_cast<float>(std::clamp(number, -Largest, Largest));
}

const Json* Json::Find(std::string_view key) const {
    return IsObject() ? AsObject().Find(key) : nullptr;
}

const Json& Json::At(std::string_view key) const {
    if (const Json* member = Find(key)) {
        return *member;
    }
    throw JsonError(fmt::format("no member \"{}\"", key));
}

Json& Json::operator[](std::string_view key) {
    if (IsNull()) {
        _value = Members{};
    }
    return AsObject()[std::string(key)];
}

const Json* Json::Select(std::string_view path) const {
    if (path.starts_with('$')) {
        path.remove_prefix(1);
    }
    const Json* value = this;
    while (value && !path.empty()) {
        if (path.starts_with('[')) {
            const auto close = path.find(']');
            if (close == path.npos) {
                return nullptr;
            }
            const auto inside = path.substr(1, close - 1);
            const bool isQuoted = inside.size() >= 2 && inside.starts_with('\'') && inside.ends_with('\'');
            value = isQuoted ? value->Find(inside.substr(1, inside.size() - 2)) : SelectElement(*value, inside);
            path.remove_prefix(close + 1);
        } else {
            path.remove_prefix(path.starts_with('.') ? 1 : 0);
            const auto key = path.substr(0, path.find_first_of(".["));
            value = value->Find(key);
            path.remove_prefix(key.size());
        }
    }
    return value;
}

bool Json::operator==(const Json& other) const {
    if (!IsObject() || !other.IsObject()) {
        return _value == other._value;
    }
    return AsObject().size() == other.AsObject().size() && std::ranges::all_of(AsObject(), [&](const auto& member) {
               const Json* counterpart = other.Find(member.first);
               return counterpart && *counterpart == member.second;
           });
}

} // namespace engine
