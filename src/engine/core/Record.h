#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

#include <map>
#include <optional>
#include <span>

/// Lists the fields that make up a record's JSON, under their own names. Put it in the public section.
#define RECORD_FIELDS(...)                                                                                             \
    template <class Visitor> void VisitFields(Visitor& visitor) {                                                      \
        static const auto names = ::engine::SplitFieldNames(#__VA_ARGS__);                                             \
        ::engine::VisitEach(visitor, names __VA_OPT__(, ) __VA_ARGS__);                                                \
    }                                                                                                                  \
    static_assert(true)

/// As `RECORD_FIELDS`, for a record that also has its base's fields. Its own are written first.
#define RECORD_FIELDS_WITH_BASE(Base, ...)                                                                             \
    template <class Visitor> void VisitFields(Visitor& visitor) {                                                      \
        static const auto names = ::engine::SplitFieldNames(#__VA_ARGS__);                                             \
        ::engine::VisitEach(visitor, names __VA_OPT__(, ) __VA_ARGS__);                                                \
        Base::VisitFields(visitor);                                                                                    \
    }                                                                                                                  \
    static_assert(true)

namespace engine {

struct ReadOptions {
    /// A key that the record does not have is an error, as it is in the shipped configuration.
    bool RejectUnknownKeys = false;
    /// Only find out whether the value could be read; change nothing.
    bool CheckOnly = false;
};

struct WriteOptions {
    /// Enums are written as numbers unless this is set. Either form is read.
    bool EnumsAsNames = false;
};

/// How a type maps to JSON. Specialise it for a type with a form of its own, giving
/// `static void Read(const Json&, T&, ReadOptions)` and `static Json Write(const T&, WriteOptions)`.
template <class T> struct JsonForm;

/// Merges `json` into `value`: objects key by key, arrays whole. Throws `JsonError` with `value` untouched.
template <class T> void Populate(T& value, const Json& json, ReadOptions options = {}) {
    JsonForm<T>::Read(json, value, {options.RejectUnknownKeys, true});
    JsonForm<T>::Read(json, value, options);
}

template <class T> T FromJson(const Json& json, ReadOptions options = {}) {
    T value{};
    JsonForm<T>::Read(json, value, options);
    return value;
}

template <class T> Json ToJson(const T& value, WriteOptions options = {}) {
    return JsonForm<T>::Write(value, options);
}

void LogUnreadable(std::string_view what, const JsonError& error);

/// Merges text from outside (a payload, a saved string) into `value`.
/// Wrong text is logged under the name `what` and leaves `value` as it was.
template <class T> bool TryPopulate(T& value, std::string_view text, std::string_view what) {
    try {
        Populate(value, Json::Parse(text));
        return true;
    } catch (const JsonError& error) {
        LogUnreadable(what, error);
        return false;
    }
}

std::vector<std::string_view> SplitFieldNames(std::string_view list);

template <class Visitor, class... Fields>
void VisitEach(Visitor& visitor, const std::vector<std::string_view>& names, Fields&... fields) {
    [[maybe_unused]] std::size_t index = 0;
    (visitor(names[index++], fields), ...);
}

} // namespace engine

#include "engine/core/JsonForms.h"
