/*
 * The part of reading records that needs no templates: plain values, enums, vector components and
 * the fields of an object. Input that is rejected here throws `JsonError`, and `FieldReader` puts
 * the field's name in front as the error passes, so nested readers build up a path. `Finish` must
 * come after the last `Read`, since it compares the object's keys with the names gathered until
 * then.
 */
#include "engine/core/Record.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace engine {

void LogUnreadable(std::string_view what, const JsonError& error) {
    Log::Error("{} is unreadable and was ignored: {}", what, error.what());
}

// The names are views into `list`, which must outlive them; the record macros pass a string
// literal, which does.
std::vector<std::string_view> SplitFieldNames(std::string_view list) {
    auto names = Split(list, ',');
    std::ranges::transform(names, names.begin(), Trim);
    return names;
}

namespace detail {

void ReadPlain(const Json& json, bool& value) {
    value = json.AsBool();
}
void ReadPlain(const Json& json, int& value) {
    value = json.AsInt();
}
void ReadPlain(const Json& json, std::int64_t& value) {
    value = json.AsInt64();
}
void ReadPlain(const Json& json, float& value) {
    value = json.AsFloat();
}
void ReadPlain(const Json& json, double& value) {
    value = json.AsDouble();
}
void ReadPlain(const Json& json, std::string& value) {
    // Null reads as an empty string and not as an error.
    value = json.IsNull() ? std::string() : json.AsString();
}
void ReadPlain(const Json& json, Json& value) {
    value = json;
}

void ReadPlain(const Json& json, Color& value) {
    const auto color = Color::Parse(json.AsString());
    if (!color) {
        throw JsonError(fmt::format("{} is not a colour", json.Dump()));
    }
    value = *color;
}

int ReadEnum(const Json& json, const EnumTable& table) {
    for (const auto& entry : table.Entries()) {
        // Text matches a name in any case and a number matches by value. A number outside the
        // table falls through to the error, so an unlisted value is not let in.
        if (json.IsString() ? EqualsIgnoringCase(entry.Name, json.AsString()) : entry.Value == json.AsInt()) {
            return entry.Value;
        }
    }
    throw JsonError(fmt::format("{} is not a {}", json.Dump(), table.TypeName()));
}

const Json* FindComponent(const Json& json, int index, int length) {
    if (json.IsObject()) {
        // An object names its components, so index 2 looks up "z" and `length` is not checked. An
        // array must have exactly `length` items.
        return json.Find(std::string_view("xyzw").substr(index, 1));
    }
    if (std::ssize(json.AsArray()) != length) {
        throw JsonError(fmt::format("expected {} numbers", length));
    }
    return &json.AsArray()[index];
}

// JSON keys are text, so "12" becomes the number 12 for a reader that expects one, while "abc"
// stays a string.
Json ParseKey(const std::string& key) {
    const auto number = ParseNumber<std::int64_t>(key);
    return number ? Json(*number) : Json(key);
}

void FieldReader::Read(std::string_view name, void* field, void (*read)(const Json&, void*, ReadOptions)) {
    const Json* member = _members.Find(name);
    // Strict reading accepts exact names only, and notes each one, present or not, for `Finish`.
    // Otherwise an exact match wins and the first key that differs only in case is the fallback,
    // so "Speed" can fill `speed`.
    if (_options.RejectUnknownKeys) {
        _fieldNames.push_back(name);
    } else if (!member) {
        const auto alike =
            std::ranges::find_if(_members, [&](const auto& entry) { return EqualsIgnoringCase(entry.first, name); });
        member = alike == _members.end() ? nullptr : &alike->second;
    }
    // A field without a key keeps its value, which is what makes reading a merge.
    if (!member) {
        return;
    }
    try {
        read(*member, field, _options);
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", name, error.what()));
    }
}

void FieldReader::Finish() const {
    if (!_options.RejectUnknownKeys) {
        return;
    }
    for (const auto& [key, member] : _members) {
        if (std::ranges::find(_fieldNames, key) == _fieldNames.end()) {
            throw JsonError(fmt::format("unknown key \"{}\"", key));
        }
    }
}

} // namespace detail
} // namespace engine
